#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/popups/IBackKeyHandler.h"
#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"
#include "rooms/eCatInteraction.h"

class DressUnicorn;
class LootCard;
class PetMenu;
class RoomObject;

namespace engine {
class Animator;
class Image;
class Label;
class SceneObject;
}  // namespace engine

// The loaded room's active pet: the one pet that lives in the room's house, goes through the
// portal and brings the loot home. There is one for the whole run; on every room load it dresses
// itself as that room's pet. A tap does what the moment calls for: collect the loot, send the pet,
// or open the care menu.
class Doggo : public engine::Component, public engine::IPointerClickHandler, public IBackKeyHandler {
public:
    using CatSentEvent = engine::Event<>;

    static constexpr int MaxDogID = 14;
    // The pet's voices, in the order a roll picks them.
    static constexpr std::array<eSoundClips, 10> barks{
        eSoundClips::MH_VOX_BYE,   eSoundClips::MH_VOX_FOOIE, eSoundClips::MH_VOX_HAPPY, eSoundClips::MH_VOX_HEY_2,
        eSoundClips::MH_VOX_HEY_3, eSoundClips::MH_VOX_HEY,   eSoundClips::MH_VOX_YES,   eSoundClips::MH_VOX_HUH_1,
        eSoundClips::MH_VOX_HUH_2, eSoundClips::MH_VOX_MAD};

    // The last one created.
    static inline engine::Ref<Doggo> instance;
    // Blocks every tap.
    static inline bool SelectionLocked = false;
    // After every trip a send started.
    static inline CatSentEvent onCatSent;
    // Every 25th collected trip a send, started or refused, opens the more-games offer; the store,
    // which sits above the rooms, stamps it.
    static inline engine::Event<> onMoreGamesDeal;
    // A care button asked for a care action on this pet; pet care, which sits above the rooms,
    // starts the tool.
    static inline engine::Event<Doggo&, eCatInteraction> onMoodAction;

    static std::string ActiveDogKey(int room) { return "ActiveDogAtRoom_" + std::to_string(room); }
    static std::string LastItemKey(int room) { return "LastItemAtRoom" + std::to_string(room); }
    static constexpr const char* BellUsedKey = "BellUsed";

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void SetDog(RoomObject& LoadedRoom);
    // The player chose another active pet; an id that names no pet is ignored, with a warning.
    void SetDog(int value);
    int GetDog() const { return zarvikID; }

    void OnTap();
    // The back key while the loot shows: the same as a tap.
    void OnBackKey() override { OnTap(); }
    // Not while a care action holds the pet.
    void SendToSteal();
    // The bell calls the travelling pet back at once: free the first time, then for coins.
    void BellCall();
    void TriggerBell();
    void FreeBell();
    // A strip slot opened (its bell or its ad bell): a trip under way ends now and its loot is
    // collected; a pet at home has nothing to collect.
    void CallHomeByStrip();
    // At the end of every countdown, with its room.
    void CatIsBack(int value);
    // A strip slot is back: the pet shows the item of the strip's first slot.
    void CatIsBack();
    void HideItem();
    // Where the reveal's coins fly from: the coin point, or the pet itself without one.
    engine::Ref<engine::SceneObject> CoinPoint();
    // Menu control: lets go of the pet after care.
    void UnselectCat();
    // Care buttons: 1 feed, 2 pet, 3 wash.
    void CallMoodAction(int interactionID);
    // A tap beside the pet closes its menu, unless a care action holds the pet.
    void OnCatUnselected();
    // Menu control: the menu's portal group goes.
    void DisablePortal();

    // The pet's figure, as it answers the countdown, the reveal, the camera drag and the
    // happiness (it listens to their events); only the pet sets its animators.
    // The trip starts: the figure goes through the portal ("GoOut", "IsOut" on).
    void GoOut();
    // The trip ends: the figure comes home ("ComeBack", "IsOut" off).
    void ComeHome();
    // Whether the figure comes home carrying loot ("HasItem").
    void SetHasItem(bool hasItem);
    // The figure settles ("Idle").
    void Settle();
    // The figure lifts what it holds to place it ("PlaceObject").
    void PlaceObject();
    // The figure puts the object down ("ObjectPlaced").
    void ObjectPlaced();
    // The figure goes back to its place without placing anything ("BackToPosition").
    void BackToPosition();
    // The figure is done placing: back to the loot it carries ("ComeBack"), or it puts the object
    // down.
    void PutObjectDown();
    // How happy the pet shows ("Happyness").
    void SetHappyness(int happyness);
    // How the pet answers a stroke or bite of care that landed ("Feed", "Pet", "Bath").
    void ReactToCare(eCatInteraction care);

    static eSoundClips RandomBark();
    void SetDogMenusInside(bool value);
    // Three frames later, loads the last room again if no room is loaded by then.
    void ReloadRoom() { StartSequence(ReloadAfterLostRoom()); }
    // A debug control: the pet is back in three seconds.
    void HackThreeSeconds();

    // Raised on every tap the pet does not ignore outright.
    engine::Event<> OnCatTap;
    engine::Event<> OnCatDeselected;

    // The care menu above the pet.
    engine::Ref<PetMenu> CatOptionCanvas;
    engine::Ref<engine::SceneObject> dogInHouse;
    engine::Ref<engine::SceneObject> dogOutside;
    // The pet's figure, dressed as the active pet.
    engine::Ref<DressUnicorn> dressOBJ;
    // Scaled to the pet's size.
    engine::Ref<engine::SceneObject> dogUI;
    engine::Ref<engine::Label> descriptionLabel;
    // Its parent object is the whole loot display.
    engine::Ref<engine::Image> itemRenderer;
    engine::Ref<engine::SceneObject> itemTextGO;
    engine::Ref<engine::SceneObject> itemShareBtn;
    engine::Ref<engine::SceneObject> repeatedItemShareBtn;
    // Fits the loot display around the find's text.
    engine::Ref<LootCard> lootCard;
    // Where reward coins fly from; shown with the loot.
    engine::Ref<engine::SceneObject> coinPosition;
    engine::Ref<engine::Animator> dogAnimator;
    engine::Ref<engine::Animator> dogTransitions;
    // Taps are ignored while the minigame screen is up.
    engine::Ref<engine::SceneObject> minigames;

    int zarvikID = 0;
    // While a care action runs on the pet.
    bool Locked = false;
    // The first tutorial's send by tap, once a run.
    bool tutorialfirstTap = true;
    // The view is zoomed in on the pet for its care menu.
    bool careMenuOpen = false;
    float lastPortalCall = 0;
    float waitALittle = 0;

private:
    void Collect();
    void OpenCareMenu();
    // The loot bubble above the pet closes ("Close").
    void CloseBubble();
    void Dress(int room);
    // Shows `shown` in the loot display; whether `found` is newly found decides its share control.
    void ShowLoot(int room, std::optional<int> shown, std::optional<int> found);
    engine::Sequence ReloadAfterLostRoom();
};
