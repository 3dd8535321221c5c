#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

class CameraFocus;
class GenericConfirmation;

namespace engine {
class CanvasGroup;
}  // namespace engine

// The main canvas as the rooms and the tutorial reach it: the HUD, the store window, the yes/no
// dialog, the camera focus and the hand that points into the room. The shell's main canvas is the one; in a scene without it the
// instance is none.
class GameHud : public engine::Component {
public:
    // The last one created.
    static inline engine::Ref<GameHud> instance;

    engine::Ref<engine::CanvasGroup> CurrencyGroup;
    engine::Ref<CameraFocus> focus;
    engine::Ref<GenericConfirmation> confirmation;

    virtual void EnableUpperGroup() = 0;
    virtual void DisableUpperGroup(bool disableCurrency) = 0;
    virtual void EnableStore() = 0;
    // The hand that points at a room object (a world position, turned by `angle` degrees).
    virtual void EnableWorldHand(engine::Vec3 Position, float angle) = 0;
    virtual void DisableWorldHand() = 0;
    // Changes to the room behind the dissolve; `HalfCall` runs once it has faded in (may be empty).
    virtual void CallCanvasLoadRoom(int RoomToLoad, std::function<void()> HalfCall) = 0;
};
