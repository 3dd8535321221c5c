#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/IItemsBadge.h"
#include "core/popups/ISecretGemBadges.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ColorMirrorSwap;
class DoggoUI;
class LevelPage;
class OrvoDropDown;

namespace engine {
class Animator;
class Label;
class Selectable;
class SceneObject;
}  // namespace engine

// The room selector: the player pages through the rooms and the page of rooms to come, sees each
// room's pets, items, price, badges and its pet's trip, jumps to a room from the drop-down and
// enters the centred room or buys it with gems.
class RoomSelectorUI : public engine::Component, public IItemsBadge, public ISecretGemBadges {
public:
    // How long a countdown waits between refreshes, and the page alerts between checks.
    static constexpr float kCountdownStep = 0.25f;
    static constexpr float kAlertStep = 1;

    // What a page shows.
    enum class PageKind { Unlocked, Locked, ComingSoon };
    static PageKind KindOf(int page);
    // Whether the room's pet is back from its trip with loot to collect; a date that never was
    // stored counts as long passed, one that reads as no date leaves the pet home.
    static bool PetIsBack(int room);
    // Whether the room's pet is on its way back.
    static bool PetIsAway(int room);

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void UpdatePage(int newPage);
    void DrawUnlockedRoom(int PageId);
    void DrawLockedRoom(int PageId);
    void DrawSoonRoom(int PageId);
    void DrawSecretGems(int roomID);
    void UpdatePageCounter(int Page);
    // Centres the page drop-down entry `Index` names; an index past the entries is taken as the
    // page itself (a secret of a room without an entry).
    void ForcePage(int Index);
    void DrawDropDown();
    // The enter button: enter the centred room, buy it, or go to the store.
    void SelectRoom();
    void SelectRoom(engine::SceneObject* window);
    // Opens `window` for the centred room, entering it first when it is not the loaded one.
    void ChangeRoomAndOpenUI(engine::SceneObject* window);
    void DisableSelectorOnLoad();
    // Badges announced on the page of `page`: all its items found, a secret gem found.
    void TotalItemsBFD(int page) override;
    void NewSecretGemBFD(int page, int gem) override;
    void SecretBFD(int page);
    void ForceToPage(int direction);

    std::vector<engine::Ref<LevelPage>> pages;
    std::vector<engine::Ref<engine::SceneObject>> PageCircles;
    engine::Ref<engine::SceneObject> PageIndexToken;
    std::vector<engine::Ref<engine::SceneObject>> PageAlerts;
    engine::Ref<OrvoDropDown> DropDown;
    // What the page after the last room shows.
    std::shared_ptr<engine::Sprite> ComingSoonSprite;
    engine::Ref<engine::Label> RoomNameLabel, RoomPriceLabel, CatNodesLabel, ItemsCountLabel;
    engine::Ref<engine::SceneObject> GoLabel, SoonLabel;
    std::vector<engine::Ref<ColorMirrorSwap>> swaps;
    engine::Ref<engine::SceneObject> lockSprite, itemsBadge, badgeSpriteBG2, halfOFFGO, freeGO;
    std::vector<engine::Ref<engine::SceneObject>> gemCounBG, gemCountFG;
    engine::Ref<engine::Selectable> catslots, items;
    engine::Ref<DoggoUI> uiDog;
    engine::Ref<engine::SceneObject> uiDogAlert, roomAlert, counter;
    engine::Ref<engine::Label> counterTxt;

    bool Inited = false;
    bool IsLoadingRoom = false;
    engine::Ref<engine::SceneObject> toLoadLater;

private:
    engine::Sequence CheckNotifications();
    engine::Sequence CheckDogStuff(int roomID);
    void ShowPetHome(bool back);
    void HidePetStatus();
    void CentrePage(int page);
    void PlayBadge(const engine::Ref<engine::SceneObject>& badge);
    void BuyRoom(int room);

    engine::SequenceHandle checkNotificationsRoutine;
    engine::SequenceHandle dogAndCounter;
};
