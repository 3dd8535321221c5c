#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

// The room's active pet in the scene. Here: the part the room registry relies on, bringing a lost
// room back.
class Doggo : public engine::Component {
public:
    static inline engine::Ref<Doggo> instance;

    void Awake() override { instance = self<Doggo>(); }

    // Three frames later, loads the last room again if no room is loaded by then.
    void ReloadRoom() { StartSequence(ReloadAfterLostRoom()); }

private:
    engine::Sequence ReloadAfterLostRoom();
};
