/*
 * Runs a purchase in two stages. BuyDog checks the room, the pets still missing and the gems, then
 * takes the gems and stores the ownership in one transaction before anything is shown. BuyNewDog
 * then plays the reveal, with a RevealEnd object that restores the screen however the sequence
 * ends. As the purchase is committed first, a reveal cut short does not undo it.
 */
#include "rooms/purchase/BFD_NewDog.h"

#include <string>
#include <vector>

#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/CatManager.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "rooms/GameHud.h"
#include "rooms/ItemManager.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/status/DogCard.h"
#include "rooms/status/NewDogText.h"
#include "rooms/status/PetOwnership.h"
#include "rooms/status/PetPrice.h"

namespace {

void CloseWindows() {
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CloseAll(-1);
}

void ShowPetFigure(bool shown) {
    if (Doggo* pet = Doggo::instance.Get()) engine::SetShown(pet->dogUI, shown);
}

// Whatever cuts the reveal short, the pet ends where it belongs: active when the room's pet is
// home, else at its spot; the room's figure and the screen's background come back.
class RevealEnd {
public:
    RevealEnd(int pet, int room, engine::Ref<engine::Collider> background)
        : pet(pet), room(room), background(std::move(background)) {}
    // A copy would run the destructor's cleanup a second time and could bring the background back
    // in the middle of the reveal.
    RevealEnd(const RevealEnd&) = delete;
    RevealEnd& operator=(const RevealEnd&) = delete;
    // Runs when the sequence finishes and also when it is dropped at a wait, since destroying a
    // suspended coroutine destroys its locals. It works on its own copies of the ids and the
    // background, so it does not need the BFD_NewDog to exist still.
    ~RevealEnd() {
        Place();
        ShowPetFigure(true);
        if (background) background->SetEnabled(true);
    }

    void Place() {
        if (placed) return;
        // Set before the room check, so the first call decides: after the sequence has placed the
        // pet, the destructor does not do it again.
        placed = true;
        if (LoadedRoom::ID() != room) return;  // the room went meanwhile; its next load shows the pet
        // A return date equal to the present moment still counts as away.
        if (CatTravelController::ReturnDate() < engine::TrustedTime().Now()) {
            if (Doggo* active = Doggo::instance.Get()) active->SetDog(pet);
        } else if (const engine::Ref<RoomObject> loaded = LoadedRoom::Get()) {
            loaded->UpdateDog(pet);
        }
    }

private:
    int pet;
    int room;
    engine::Ref<engine::Collider> background;
    bool placed = false;
};

}  // namespace

void BFD_NewDog::Fields(engine::FieldBinder& f) {
    f("newDogBFD", newDogBFD);
    f("dogCard", dogCard);
    f("dragableBG", dragableBG);
}

void BFD_NewDog::BuyDog() {
    const int room = LoadedRoom::ID();
    if (room < 0) {
        engine::Log::Warning("BFD_NewDog: no room is loaded, so there is no pet to buy");
        return;
    }
    const std::vector<int> missing = CatManager::LockedDogs();
    if (missing.empty()) {
        engine::Log::Warning("BFD_NewDog: every pet of room " + std::to_string(room) + " is owned; nothing is bought");
        return;
    }
    const int price = PetPrice::OfRoom(room);
    if (!Inventory::CanUseGems(price)) {
        OpenStore();
        return;
    }
    // The upper bound is left out of the draw: with three missing pets, Range(0, 3) gives index 0,
    // 1 or 2. The empty list was turned away above.
    const int value = missing[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(missing.size())))];
    {
        engine::PrefTransaction purchase(engine::Prefs(), engine::Durability::PowerSafe);
        const bool paid = Inventory::PurchaseWithGems(price);
        if (paid) PetOwnership::Store(value, room);
        // Commit is tried only when the gems were taken. On either failure the wallet is loaded
        // again, so that it does not go on showing a payment that was not kept.
        if (!paid || !purchase.Commit()) {
            engine::Log::Error("BFD_NewDog: pet " + std::to_string(value) + " of room " + std::to_string(room) +
                               " could not be bought; the gems stay");
            Inventory::LoadSavedData();
            return;
        }
    }
    ItemManager::DogUnlocked(value);
    StartSequence(BuyNewDog(value, room));
    engine::Analytics::Event("DogCount", {{"Room", room}, {"Amount", static_cast<int>(CatManager::UnlockedCats().size())}});
    SoundManager::Play(eSoundClips::BFD_gato_nuevo);
}

void BFD_NewDog::OpenStore() {
    CloseWindows();
    if (GameHud* canvas = GameHud::instance.Get()) canvas->EnableStore();
    SoundManager::Play(eSoundClips::Enter_Store);
}

engine::Sequence BFD_NewDog::BuyNewDog(int value, int room) {
    CloseWindows();
    if (dragableBG) dragableBG->SetEnabled(false);
    RevealEnd end(value, room, dragableBG);
    ShowPetFigure(false);
    if (newDogBFD) {
        newDogBFD->object().SetActive(true);
        newDogBFD->UpdateTexts();
    }
    co_await engine::Wait(kBannerSeconds);

    // The pet is placed while its figure is hidden, so the figure comes back already changed.
    end.Place();
    ShowPetFigure(true);
    co_await engine::Wait(kShownSeconds);

    if (newDogBFD) newDogBFD->object().SetActive(false);
    // The card opens 2.5 + 1.2 + 0.3 = 4.0 seconds after the reveal starts.
    co_await engine::Wait(kCardDelay);

    if (dogCard) {
        dogCard->object().SetActive(true);
        dogCard->OpenCard(value);
    }
    // Written only when the sequence gets this far. The background comes back right after, as end
    // goes out of scope.
    engine::Prefs().SetInt(CatalogKey, value);
}
