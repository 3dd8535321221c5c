#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/sound/eSoundClips.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/DateTime.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

class RoomObject;

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace engine

// Follows the loaded room's trip: tells the pet it went out, counts the seconds down to the return
// date (read when it starts, then as the trip service moves it), offers a rewarded video once the
// player has some trips behind them, and when the pet is due tells the pet and everyone else. It restarts on every room load and every send, also when the
// pet is home, so its listeners check the trip state themselves.
class DoggoTimmer : public engine::Component {
public:
    using CatSentEvent = engine::Event<int>;

    // Collected trips before a video is offered.
    static constexpr int AdFromTrips = 7;
    // In a hundred offers, how many offer the free bell; the others offer coins.
    static constexpr int BellAdChance = 16;
    static constexpr int AdCoins = 50;
    static constexpr int AdCoinIcons = 5;
    static constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                         eSoundClips::Coin_get};

    // Set on every enable.
    static inline engine::Ref<DoggoTimmer> instance;
    // The countdown of the loaded room ended; the room's id.
    static inline CatSentEvent onCatBack;
    // For the active pet, which plays its part: the countdown starts (the pet goes out); it ends,
    // with whether the pet comes home with loot, right before onCatBack.
    static inline engine::Event<> onCountdownStarted;
    static inline engine::Event<bool> onCountdownEnded;
    // The panel's bell was pressed; a video won the free bell.
    static inline engine::Event<> onBellRung;
    static inline engine::Event<> onFreeBellWon;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void Start() override;

    // Replaces the running countdown with a new one.
    void CheckTimers();
    void CheckTimers(RoomObject& LoadedRoom);

    // The banner's control: the video of the offer on show.
    void ClickAd();
    // The rewards of the two offers.
    void FreeBell();
    void Give50Coins();
    // Payments of the coin icons, which may arrive after the timer is gone.
    static void AddSingleCoin();
    static void TriggerCoinsReward(int value);
    void HideAd();

    engine::Ref<engine::Image> timerUI;
    std::vector<engine::Ref<engine::SceneObject>> catMenuCanvasComponents;
    engine::Ref<engine::Label> counter;
    engine::Ref<engine::SceneObject> adsBanner;
    engine::Ref<engine::SceneObject> adTxt;
    engine::Ref<engine::SceneObject> coinsAd;
    engine::Ref<engine::SceneObject> bellAd;
    engine::Ref<engine::SceneObject> surveyAd;
    engine::Ref<engine::SceneObject> migameObj;
    // The banner's control, and the bell on the panel (which rings the pet's bell).
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> bellButton;

    // 0: the coins offer, 1: the bell.
    int adType = 0;
    bool onMinigame = false;

private:
    engine::Sequence TickTimers();
    engine::Sequence ShowAd();
    void FollowMinigameScreen();

    engine::SequenceHandle countdown;
    engine::SequenceHandle adOffer;
    // When the running countdown's pet is due.
    engine::DateTime due;
};
