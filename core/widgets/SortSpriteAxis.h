#pragma once

#include "core/widgets/HeightSorter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"

// Orders one sprite by its height in the room.
class SortSpriteAxis : public HeightSorter {
public:
    engine::Ref<engine::SpriteRenderer> lRenderer;  // the sprite on this object when none

    void Fields(engine::FieldBinder& f) override;

protected:
    bool FindTarget() override;
    void SetOrder(int order) override;
};
