#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class RoomObject;

// The badge on the rooms button that says the pet of another room is back with its loot.
class DogBackRoomAlert : public engine::Component {
public:
    static constexpr float kCheckSeconds = 3;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
    void Check();

    engine::Ref<engine::SceneObject> alertIcon;

private:
    engine::Sequence CheckEvery();
};
