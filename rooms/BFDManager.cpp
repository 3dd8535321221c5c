/*
 * Plays a pet's return as a timed sequence and pays its coins. CallBfd collects the trip and
 * starts ShowNewItem, which branches to PayOwnedItem or PlaceNewItem and raises static events at
 * each step for the pet to follow. Coins are added by callbacks of the flying icons, which may
 * land after the sequence has ended, so those callbacks hold no pointer to the manager. The slot
 * reveals opened through CallBFDCoRoutine are a separate path that only picks a screen.
 */
#include "rooms/BFDManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/effects/ParticleManager.h"
#include "core/popups/PopUpManager.h"
#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/AnimatedButton.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/CatTravelController.h"
#include "rooms/DogHappyness.h"
#include "rooms/GameHud.h"
#include "rooms/ItemNode.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomObject.h"
#include "rooms/reveal/BFD_Item.h"
#include "rooms/reveal/BFD_Memento.h"
#include "rooms/strip/CatSlot.h"

namespace {

constexpr float kBubbleClose = 0.6f;
constexpr float kPlaceObject = 0.1f;
constexpr float kFade = 0.25f;
constexpr float kAfterPlaced = 1;
constexpr float kBeforeUnload = 2;
constexpr float kBetweenIcons = 0.1f;

// The pet's coin point as it shows on the icons' canvas: the coins leave from above the pet.
engine::Vec2 CoinPoint(const ParticleManager& particles, const engine::Ref<engine::SceneObject>& point) {
    const engine::SceneObject* from = point.Get();
    return from ? particles.transformWorldToCanvas(*from) : engine::Vec2{0, 0};
}

engine::CanvasGroup* MainCanvas() {
    PopUpManager* popUps = PopUpManager::instance.Get();
    return popUps ? popUps->mainCanvas.Get() : nullptr;
}

// Runs on the pop-up manager, so the wait ends if the manager goes.
engine::SequenceHandle FadeMainCanvas(bool alphaZero) {
    PopUpManager* popUps = PopUpManager::instance.Get();
    if (!popUps) return {};
    return popUps->StartSequence(popUps->TransitionMainCanvasInvisible(alphaZero, kFade));
}

void SetMainCanvasInteractable(bool interactable) {
    if (engine::CanvasGroup* canvas = MainCanvas()) canvas->interactable = interactable;
}

void PlayCoinSound() {
    // Range leaves out its upper bound, so with four clips the index runs from 0 to 3.
    const auto clip = BFDManager::allCoins[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(BFDManager::allCoins.size())))];
    SoundManager::Play(clip);
}

// Flies coin icons from the coin point; none, with a warning, without the icons' service.
template <class End, class Interval>
void SpawnCoins(int icons, const engine::Ref<engine::SceneObject>& from, End end, Interval interval) {
    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) {
        engine::Log::Warning("BFDManager: no reward icons to fly; " + std::to_string(icons) + " coin icons are not paid");
        return;
    }
    particles->SpawnBunch(icons, CoinPoint(*particles, from), particles->ParticleSprite(0),
                          ParticleManager::eParticleTarget::coins, kBetweenIcons, std::move(end), std::move(interval));
}

// The pet of the room that was collected is back home and calm; the room may have changed
// meanwhile, and then only that room's stored value is reset.
void ResetHappyness(int room) {
    DogHappyness* happyness = DogHappyness::instance.Get();
    if (happyness && LoadedRoom::ID() == room) {
        happyness->SetHappyness(0);
    } else {
        engine::Prefs().SetInt(DogHappyness::HappyKey(room), 0);
    }
}

// Gives the interface back when a reveal is cut short (its object went away mid-way).
struct HudGuard {
    // The guard lives in the sequence's own frame, so destroying the frame early runs the
    // destructor and restores the canvas. ShowNewItem disarms it once it has given the interface
    // back itself.
    bool armed = true;
    ~HudGuard() {
        if (!armed) return;
        if (engine::CanvasGroup* canvas = MainCanvas()) {
            canvas->alpha = 1;
            canvas->interactable = true;
        }
    }
};

}  // namespace

void BFDManager::Fields(engine::FieldBinder& f) {
    f("bfdItem", bfdItem);
    f("bfdMemento", bfdMemento);
    f("bfdNewCat", bfdNewCat);
}

engine::SceneObject* BFDManager::PetBoxReveal(std::string_view asker) {
    BFDManager* manager = instance.Get();
    if (!manager || !manager->bfdNewCat) {
        engine::Log::Warning(std::string(asker) + ": no pet box reveal to open");
        return nullptr;
    }
    return manager->bfdNewCat.Get();
}

void BFDManager::Awake() {
    instance = self<BFDManager>();
    engine::PrefStore& prefs = engine::Prefs();
    const std::optional<engine::PrefValue> catalog = prefs.Value(CatalogKey);
    if (catalog && !std::holds_alternative<std::int32_t>(*catalog)) {
        engine::Log::Warning(std::string("BFDManager: \"") + CatalogKey + "\" is not a pet id; no new pet is highlighted");
    }
    // A missing value and one of the wrong type both become -1; a stored pet id is left as it is.
    if (!catalog || !std::holds_alternative<std::int32_t>(*catalog)) prefs.SetInt(CatalogKey, -1);
}

void BFDManager::CallBFDCoRoutine(CatSlot* slot, float waitTime) {
    if (!slot) return;
    StartSequence(OpenSlotReveal(slot, waitTime));
}

engine::Sequence BFDManager::OpenSlotReveal(CatSlot* slot, float waitTime) {
    co_await engine::Wait(waitTime);
    // The list is read after the wait, and its first entry alone chooses the screen; other kinds
    // of loot open none.
    const std::vector<CatSlot::StealEntry> loot = slot->GetStealList();
    if (loot.empty()) {
        engine::Log::Warning("BFDManager: trip slot " + std::to_string(slot->iD) + " brings nothing; no reveal opens");
        co_return;
    }
    switch (loot.front().first) {
        case eTheftTypes::GenericItem:
            if (bfdItem) bfdItem->TriggerBFD(*slot);
            break;
        case eTheftTypes::Memento:
            if (bfdMemento) bfdMemento->TriggerBFD(*slot);
            break;
        default:
            break;
    }
}

void BFDManager::ExitBfd() { engine::SetShown(bfdItem ? engine::RefTo(&bfdItem->object()) : engine::Ref<engine::SceneObject>{}, true); }

void BFDManager::CallBfd(engine::Ref<engine::SceneObject> coinPoint) {
    if (Revealing()) {
        engine::Log::Info("BFDManager: a return is already playing; this call is ignored");
        return;
    }
    // Collecting changes the saved trip, so it comes after the Revealing check: a tap during a
    // running return must not collect another one.
    const std::optional<CatTravelController::CollectedTrip> trip = CatTravelController::CollectTrip(0);
    if (!trip) return;
    coinsFrom = std::move(coinPoint);
    // An empty optional means the item is already owned and sends ShowNewItem down the coin
    // branch.
    reveal = StartSequence(ShowNewItem(trip->room, trip->newItem ? trip->item : std::nullopt));
}

engine::Sequence BFDManager::ShowNewItem(int room, std::optional<int> newItem) {
    HudGuard guard;
    OnBubbleClosing();
    co_await engine::Wait(kBubbleClose);
    OnPlacing();
    co_await engine::Wait(kPlaceObject);

    if (newItem) {
        co_await PlaceNewItem(room, *newItem);
    } else {
        PayOwnedItem();
    }

    OnPlaced(newItem.has_value());
    SetMainCanvasInteractable(true);
    guard.armed = false;
    // The reset must follow both branches, because their coin rolls read the happiness for the
    // bonus.
    ResetHappyness(room);
    // With UnloadEveryTrips at 5 this runs at trip counts 5, 10, 15; the wait keeps the unloading
    // away from the end of the animation.
    if (CatTravelController::TravelCount() % UnloadEveryTrips == 0) {
        co_await engine::Wait(kBeforeUnload);
        engine::Resources::UnloadUnused();
    }
    if (GameHud* canvas = GameHud::instance.Get()) {
        engine::CanvasGroup* currency = canvas->CurrencyGroup.Get();
        if (AnimatedButton* button = currency ? currency->object().GetComponent<AnimatedButton>() : nullptr) {
            button->interactable = true;
        }
        if (TutorialFlags::TutorialFinished()) canvas->EnableUpperGroup();
    }
}

void BFDManager::PayOwnedItem() {
    OnLootHidden();
    const int first = GetRewardGold();
    // The better of two rolls counts, and each coin gets its own icon: rolls of 3 and 8 fly 8
    // icons, seven paying through RewardCallback and the last through FinalRewardCallback.
    const int coins = std::max(first, GetRewardGold());
    SpawnCoins(coins, coinsFrom, [] { FinalRewardCallback(); }, [] { RewardCallback(); });
    OnItemRepeated(nullptr);
    OnLootDelivered();
}

engine::Sequence BFDManager::PlaceNewItem(int room, int item) {
    SetMainCanvasInteractable(false);
    bfdStarted = true;
    // The flag is raised and the listener connected before UpdateItem is called, so a spot that
    // reports during that call is still noticed.
    engine::Connection placed = ItemNode::OnItemSpawned.Connect([this](ItemNode* node) { ChangeBFDStarted(node); });
    co_await FadeMainCanvas(true);

    engine::Ref<RoomObject> loaded = LoadedRoom::Get();
    if (loaded && LoadedRoom::ID() == room) {
        loaded->UpdateItem(item);
    } else {
        // The player went elsewhere: the item shows on its spot at the room's next visit.
        engine::Log::Info("BFDManager: room " + std::to_string(room) + " is no longer loaded; item " +
                          std::to_string(item) + " shows there at the next visit");
        // With the flag down, the wait loop below ends at once.
        bfdStarted = false;
    }
    // The wait is bounded because a spot that never reports would otherwise keep the interface
    // hidden for good.
    const float since = engine::Time::time();
    while (bfdStarted && engine::Time::time() - since < PlacementTimeLimit) co_await engine::NextFrame();
    if (bfdStarted) {
        engine::Log::Warning("BFDManager: the spot of item " + std::to_string(item) + " of room " +
                             std::to_string(room) + " never showed it; the reveal goes on");
        bfdStarted = false;
    }
    co_await engine::Wait(kAfterPlaced);

    OnLootHidden();
    co_await FadeMainCanvas(false);

    // Gives 1 to 5 icons, a number independent of the coins they carry.
    RewardToGive = engine::Random::Range(1, 6);
    // Rolled now, while the pet's happiness still counts.
    auto purse = std::make_shared<Purse>(Purse{GetRewardGold()});
    FlyCoins(RewardToGive, coinsFrom, purse);
    placed.Disconnect();
    OnLootDelivered();
}

// Both callbacks share the purse, which keeps it alive until the last icon is done. With 8 coins
// on 3 icons, the first two pay 1 each and the last pays 6. With 1 coin on 4 icons, the first pays
// it and the others add nothing, so the total always equals the roll.
void BFDManager::FlyCoins(int icons, const engine::Ref<engine::SceneObject>& from, std::shared_ptr<Purse> purse) {
    SpawnCoins(
        icons, from,
        [purse] {
            Inventory::AddCoins(purse->owed);
            purse->owed = 0;
            OnCoinsPaid();
        },
        [purse] {
            if (purse->owed > 0) {
                --purse->owed;
                Inventory::AddCoins(1);
            }
            PlayCoinSound();
        });
}

int BFDManager::GetRewardGold() {
    // r runs from 0 to 100 and the bands are tested from the top down, so each needs only its
    // lower limit. An r of 70 misses 95 and 85, lands in the band from 65 and gives 11 to 19
    // coins; an r below 5 keeps the single coin.
    const int r = engine::Random::Range(0, 101);
    int amount = 1;
    if (r >= 95) {
        amount = engine::Random::Range(1, 50);
    } else if (r >= 85) {
        amount = engine::Random::Range(21, 45);
    } else if (r >= 65) {
        amount = engine::Random::Range(11, 20);
    } else if (r >= 40) {
        amount = engine::Random::Range(6, 10);
    } else if (r >= 5) {
        amount = engine::Random::Range(1, 5);
    }
    DogHappyness* happyness = DogHappyness::instance.Get();
    const int h = happyness ? happyness->GetHappyness() : 0;
    // The roll runs from 1 to 99, so a happiness of 50 wins the 5 to 24 extra coins in 50 of 99
    // cases, and 99 or more always does.
    if (h >= 1 && engine::Random::Range(1, 100) <= h) amount += engine::Random::Range(5, 25);
    return std::max(amount, 1);
}

void BFDManager::RewardCallback() {
    Inventory::AddCoins(1);
    PlayCoinSound();
}

void BFDManager::FinalRewardCallback() {
    RewardCallback();
    OnCoinsPaid();
}

// Lets the wait loop in PlaceNewItem end at its next check.
void BFDManager::ChangeBFDStarted(ItemNode*) { bfdStarted = false; }
