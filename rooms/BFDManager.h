#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

class BFD_Item;
class BFD_Memento;
class CatSlot;
class ItemNode;

namespace engine {
class SceneObject;
}  // namespace engine

// The return of the loaded room's pet with its loot. A tap on the returned pet collects the trip
// at once (the trip count, the new item and the reset of the trip keys stand or fall together),
// then plays it out: the bubble closes, and either the pet pays coins for an item the player
// already has, or the interface steps aside while the camera flies to the new item's spot and it
// pops in, followed by a few coins. The pet's happiness goes back to 0 at the end.
class BFDManager : public engine::Component {
public:
    using SceneItemEvent = engine::Event<ItemNode*>;

    static constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                         eSoundClips::Coin_get};
    // How long the reveal waits for the new item's spot to show it.
    static constexpr float PlacementTimeLimit = 5;
    // Every this many collected trips the reveal frees the assets no one uses any more.
    static constexpr int UnloadEveryTrips = 5;
    static constexpr const char* CatalogKey = "DogBFDCatalog";

    // The last one created.
    static inline engine::Ref<BFDManager> instance;
    // The pet brought an item the player already had (with no spot).
    static inline SceneItemEvent OnItemRepeated;
    // The pet's part of a return, raised as the return reaches it, for the active pet to play:
    // the bubble above it closes; it lifts the loot to place it; the loot display goes; it
    // carries nothing any more; the return is over, with a new item in the room (true) or coins
    // paid for an owned one (false); the coins are paid, so the coin point above it goes.
    static inline engine::Event<> OnBubbleClosing;
    static inline engine::Event<> OnPlacing;
    static inline engine::Event<> OnLootHidden;
    static inline engine::Event<> OnLootDelivered;
    static inline engine::Event<bool> OnPlaced;
    static inline engine::Event<> OnCoinsPaid;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    // The trip strip's gift reveals: after `waitTime` seconds, the reveal that the slot's first
    // find asks for; an empty list opens none.
    void CallBFDCoRoutine(CatSlot* slot, float waitTime);
    // Shows the item reveal's screen.
    void ExitBfd();

    // The strip's item and memento reveals.
    engine::Ref<BFD_Item> bfdItem;
    engine::Ref<BFD_Memento> bfdMemento;
    // The pet box's reveal, which the boxes in the room and the main menu open.
    engine::Ref<engine::SceneObject> bfdNewCat;
    // That reveal of the scene's manager; none, with a warning naming who asked, without one.
    static engine::SceneObject* PetBoxReveal(std::string_view asker);

    // Collects the returned pet's trip and plays its return, its coins flying from `coinPoint`;
    // does nothing while a return plays or when there is nothing to collect.
    void CallBfd(engine::Ref<engine::SceneObject> coinPoint);
    // A return is playing: taps on the pet must wait for it.
    bool Revealing() const { return reveal.running(); }

    // One coin roll, with the happiness bonus.
    static int GetRewardGold();
    // Payments of the coin icons of an owned item: one coin each, the last also puts the coin
    // point away. They may arrive after the reveal is over.
    static void RewardCallback();
    static void FinalRewardCallback();
    void ChangeBFDStarted(ItemNode* value);

    // Coin icons of the current new-item reveal.
    int RewardToGive = 0;
    // The new item's spot has not reported it yet.
    bool bfdStarted = false;

private:
    // What the icons of a new item still owe, shared by its icons.
    struct Purse {
        int owed = 0;
    };

    engine::Sequence ShowNewItem(int room, std::optional<int> newItem);
    engine::Sequence OpenSlotReveal(CatSlot* slot, float waitTime);
    engine::Sequence PlaceNewItem(int room, int item);
    void PayOwnedItem();
    // The icons of a new item pay what the purse holds in all: one coin each while it lasts, the
    // rest with the last. None takes coins back.
    static void FlyCoins(int icons, const engine::Ref<engine::SceneObject>& from, std::shared_ptr<Purse> purse);

    engine::SequenceHandle reveal;
    engine::Ref<engine::SceneObject> coinsFrom;
};
