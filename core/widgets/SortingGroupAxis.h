#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Keeps a sorting group's order by the height of a point FakeOffset above the object, every frame
// or, when static, once.
class SortingGroupAxis : public engine::Component {
public:
    engine::Ref<engine::SortingGroup> sortingAxis;  // the group on this object when none
    float FakeOffset = 0;
    bool isStatic = false;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void Update() override;

private:
    void Sort();
};
