#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/util/Math.h"
#include "rooms/GameHud.h"

class CameraDrag;
class CatInfoWindow;
class CatInteractionUI;
class CatLogWindow;
class RoomPuzzleUI;
class TransitionManager;

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// The game scene's main canvas: the HUD (menu buttons, coin and gem counters), the main windows,
// the alert badges, the tutorial's pointing hands, and every room change behind the dissolve.
class CanvasManager : public GameHud {
public:
    using Callback = std::function<void()>;

    // The last one created.
    static inline engine::Ref<CanvasManager> instance;

    static std::string AlertKey(int value) { return "Alert_" + std::to_string(value); }

    engine::Ref<engine::CanvasGroup> UpperGroup;
    engine::Ref<engine::SceneObject> NotificationsArea;
    engine::Ref<engine::SceneObject> Store;
    engine::Ref<engine::SceneObject> ItemsLog;
    engine::Ref<engine::SceneObject> CatInfo;
    engine::Ref<CatInfoWindow> catInfo;
    engine::Ref<CatLogWindow> CatLog;
    engine::Ref<engine::SceneObject> RoomSelector;
    engine::Ref<::RoomPuzzleUI> RoomPuzzleUI;
    engine::Ref<engine::SceneObject> ShareCatWindow;
    engine::Ref<engine::SceneObject> SafeWindow;
    engine::Ref<CatInteractionUI> catInteraction;
    engine::Ref<CameraDrag> cameraDragger;
    engine::Ref<TransitionManager> Transition;
    engine::Ref<engine::SceneObject> Hand;
    engine::Ref<engine::SceneObject> WorldHand;
    // One badge per alert number.
    std::vector<engine::Ref<engine::SceneObject>> albumAlerts;
    engine::Ref<engine::SceneObject> alertRoom;
    engine::Ref<engine::SceneObject> alertAlbum;
    // The room of the change under way.
    int roomToLoad = 0;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    // HUD.
    void EnableUpperGroup() override;
    void DisableUpperGroup(bool disableCurrency) override;

    // Windows.
    void EnableStore() override;
    void EnableItemsLog();
    void EnableCatalogue();
    void EnableRoomSelector();
    void EnableCatInfo();
    void EnableCatInfo(int ID);
    void EnableShareCatUI();
    void OpenRoomPuzzle();
    void ToggleSelector(engine::SceneObject* ObjectToToggle);
    void SetCameraDrag(bool isActive);
    void ShowMoreGamesDeal() {}
    void ReloadRoom() {}

    // Alerts; a number without a badge is warned about and does nothing.
    void ActivateAlert(int value);
    void DeactivateAlert(int value);

    // Tutorial hands.
    void EnableHand(engine::Vec3 Position, float angle);
    void EnableWorldHand(engine::Vec3 Position, float angle) override;
    void DisableHand();
    void DisableWorldHand() override;

    // Changes the room behind the transition; `HalfCall` runs once the new room is loaded, while
    // the screen is still covered. One change runs at a time: a request while the screen covers
    // retargets it, one after the room loaded follows once the screen is clear; every requester's
    // callback runs once.
    void CallCanvasLoadRoom(int RoomToLoad, Callback HalfCall) override;
    // The covered moment of a change; the transition calls it when its fade-in ends.
    void CallFadeOutAndLoad();

    bool changingRoom() const { return phase != Phase::Idle; }

private:
    enum class Phase { Idle, Covering, Uncovering };

    bool AlertInRange(int value, const char* operation) const;
    void EndRoomChange();

    Phase phase = Phase::Idle;
    // The callbacks of every request the change under way serves.
    std::vector<Callback> halfLoadCalls;
    // A request made after the room loaded: it runs once the screen is clear.
    std::optional<int> nextRoom;
    std::vector<Callback> nextCalls;
};
