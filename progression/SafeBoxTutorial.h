#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

// The one-time hint at the first room's safe: once the player owns the safe, the first time it
// shows the camera goes to it and the hand points at it, until the player taps the safe or leaves
// the room.
class SafeBoxTutorial : public engine::Component {
public:
    static constexpr const char* ShownKey = "SafeBoxTutorialScene";
    static constexpr int kSafeRoom = 0;
    static constexpr int kSafeItem = 22;

    void OnEnable() override;

    // The player's tap on the safe (bound in the scene).
    void DisableHand();
    // The room went.
    void DisableHandChangeRoom(int id);

private:
    // A safe shows as its room is set up, before the camera is fitted to the room and before the
    // room it replaces has gone: the hint waits for the next frame, when the room stands.
    engine::Sequence PointAtSafe();

    engine::Connection roomUnloaded;
};
