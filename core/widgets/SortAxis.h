#pragma once

#include "engine/render/SortingGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// Keeps a sorting group's order by its height in the room, every frame or, when static, once.
class SortAxis : public engine::Component {
public:
    engine::Ref<engine::SortingGroup> lRenderer;
    bool isStatic = false;
    bool shouldChange = true;

    // Stops sorting and draws the object above the room (a pet jumping into the portal); enabling
    // the component again brings it back.
    void SetSortingToPortal();

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Sort();
};
