#pragma once

#include "core/widgets/HeightSorter.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Ref.h"

// Orders a sorting group by its height in the room.
class SortingGroupAxis : public HeightSorter {
public:
    engine::Ref<engine::SortingGroup> sortingAxis;  // the group on this object when none

    void Fields(engine::FieldBinder& f) override;

protected:
    bool FindTarget() override;
    void SetOrder(int order) override;
};
