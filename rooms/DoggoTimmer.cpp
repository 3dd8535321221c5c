/*
 * Runs the wait for a pet that is out on a trip, as two sequences. TickTimers compares the due
 * date with trusted time, writes the seconds left and raises the start and end events; ShowAd runs
 * beside it and opens the video banner when an ad is ready. CheckTimers starts a countdown on a
 * room load or a send, and each countdown starts its own offer. The two share adType, which ShowAd
 * draws and ClickAd reads, and HideAd ends the offer when a reward is paid or the countdown
 * finishes.
 */
#include "rooms/DoggoTimmer.h"

#include <cmath>

#include "core/ads/RewardedVideos.h"
#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"
#include "engine/util/NumberFormat.h"
#include "engine/util/Random.h"
#include "rooms/CatTravelController.h"
#include "rooms/GameHud.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"

namespace {

// The text shows whole seconds, so four checks a second keep it at most a quarter second behind,
// and a moved date is picked up just as fast.
constexpr float kTick = 0.25f;
constexpr float kFirstAdWait = 1.2f;
constexpr float kAdPoll = 0.5f;
// Where the panel stands, and where it waits while the minigame screen covers the room.
constexpr engine::Vec2 kPanelShown{0, 11};
constexpr engine::Vec2 kPanelAway{0, 1200};

// The panel, with its bell, stands only while the pet is out: at home it would show the last
// count, and its bell would spend the free first ring on nothing.
void ShowPanel(const engine::Ref<engine::Image>& panel, bool shown) {
    if (engine::Image* image = panel.Get()) image->object().SetActive(shown);
}

// "1,234s": the whole seconds left, rounded.
std::string SecondsLeftText(double seconds) { return engine::GroupDigits(std::llround(seconds)) + "s"; }

}  // namespace

void DoggoTimmer::Fields(engine::FieldBinder& f) {
    f("timerUI", timerUI);
    f("catMenuCanvasComponents", catMenuCanvasComponents);
    f("counter", counter);
    f("adsBanner", adsBanner);
    f("adTxt", adTxt);
    f("coinsAd", coinsAd);
    f("bellAd", bellAd);
    f("surveyAd", surveyAd);
    f("migameObj", migameObj);
    f("adButton", adButton);
    f("bellButton", bellButton);
}

void DoggoTimmer::OnEnable() {
    instance = self<DoggoTimmer>();
    onMinigame = false;
}

void DoggoTimmer::Start() {
    Listen(RoomController::OnRoomLoaded, [this](RoomObject& room) { CheckTimers(room); });
    // A send restarts the count, right after the trip was scheduled.
    Listen(CatTravelController::CatWentToSteal, [this](int) { CheckTimers(); });
    // A moved date counts on at the next tick; the ad offer stays as it is.
    Listen(CatTravelController::ReturnDateMoved, [this](engine::DateTime date) { due = date; });
    if (engine::Button* button = adButton.Get()) Listen(button->onClick, [this] { ClickAd(); });
    if (engine::Button* button = bellButton.Get()) {
        Listen(button->onClick, [] { onBellRung(); });
    }
}

// The old countdown is stopped first so that two never write the same label or both announce a
// return. A countdown stopped at its wait does not reach its ending code, so it raises neither end
// event.
void DoggoTimmer::CheckTimers() {
    StopSequence(countdown);
    countdown = StartSequence(TickTimers());
}

void DoggoTimmer::CheckTimers(RoomObject&) { CheckTimers(); }

engine::Sequence DoggoTimmer::TickTimers() {
    onCountdownStarted();
    ShowPanel(timerUI, true);
    for (const auto& part : catMenuCanvasComponents) engine::SetShown(part, false);
    StopSequence(adOffer);
    adOffer = StartSequence(ShowAd());

    // The date is read once; a moved date arrives by ReturnDateMoved.
    due = CatTravelController::ReturnDate();
    // Time is read again on each pass, and `due` is a field so that the ReturnDateMoved listener
    // can change it between ticks. When the date has already passed, the body is skipped and the
    // ending below follows without a tick.
    for (engine::DateTime now = engine::TrustedTime().Now(); due > now; now = engine::TrustedTime().Now()) {
        FollowMinigameScreen();
        // With 59.5 seconds left the label reads "60s"; with 0.3 left it reads "0s" while the loop
        // still has a tick to go.
        if (engine::Label* label = counter.Get()) label->SetText(SecondsLeftText((due - now).TotalSeconds()));
        co_await engine::Wait(kTick);
    }

    // This also stops an offer still waiting for an ad, which could otherwise open the banner
    // after the pet is due.
    HideAd();
    // Kept in a local so that the event and the HUD step below act on the same answer, whatever
    // the listeners do to the trip in between.
    const bool withLoot = CatTravelController::CatIsBack();
    onCountdownEnded(withLoot);
    ShowPanel(timerUI, false);
    if (withLoot) {
        if (GameHud* canvas = GameHud::instance.Get()) canvas->DisableUpperGroup(false);
    }
    // Raised with or without loot. The room id is read now, not when the countdown began.
    onCatBack(LoadedRoom::ID());
    co_await engine::NextFrame();
}

// Called from the tick loop only, so the panel follows the minigame screen within a tick.
// onMinigame holds the state seen last, and the position is written only when that changes. Moving
// the panel instead of deactivating it leaves its active state to ShowPanel. An unset migameObj
// counts as closed.
void DoggoTimmer::FollowMinigameScreen() {
    engine::SceneObject* panel = timerUI ? &timerUI->object() : nullptr;
    const bool minigameOpen = migameObj && migameObj->activeInHierarchy();
    if (minigameOpen && !onMinigame) {
        onMinigame = true;
        if (panel) panel->transform().SetLocalPosition(kPanelAway);
    } else if (!minigameOpen && onMinigame) {
        onMinigame = false;
        if (panel) panel->transform().SetLocalPosition(kPanelShown);
    }
}

engine::Sequence DoggoTimmer::ShowAd() {
    // Six collected trips end the sequence here without a banner; the seventh lets it go on.
    if (CatTravelController::TravelCount() < AdFromTrips) {
        co_await engine::NextFrame();
        co_return;
    }
    // After the first wait, readiness is asked for every half second with no limit; HideAd or the
    // next countdown ends the polling.
    co_await engine::Wait(kFirstAdWait);
    while (!RewardedVideos::IsAdReady()) co_await engine::Wait(kAdPoll);
    engine::SetShown(adsBanner, true);
    // A draw from 0 to 15 makes it the bell, 16 or more the coins.
    adType = engine::Random::Range(0, 100) < BellAdChance ? 1 : 0;
    engine::SetShown(adTxt, true);
    engine::SetShown(coinsAd, adType == 0);
    engine::SetShown(bellAd, adType == 1);
    engine::SetShown(surveyAd, false);
}

// The reward is chosen when the button is pressed, so a new offer drawn while the video runs does
// not change what that video pays.
void DoggoTimmer::ClickAd() {
    // The countdown lives as long as the game scene; a video outliving it pays nothing.
    if (adType != 0) {
        RewardedVideos::ShowRewardedVideo(e_TypeOfReward::getCatBack, [timer = self<DoggoTimmer>()] {
            if (timer) timer->FreeBell();
        });
    } else {
        RewardedVideos::ShowRewardedVideo(e_TypeOfReward::give50Coins, [timer = self<DoggoTimmer>()] {
            if (timer) timer->Give50Coins();
        });
    }
}

void DoggoTimmer::FreeBell() {
    onFreeBellWon();
    HideAd();
}

void DoggoTimmer::Give50Coins() {
    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) {
        engine::Log::Warning("DoggoTimmer: no reward icons to fly; the video's coins are not paid");
    } else {
        // The first callback pays 50 - (5 - 1) = 46 coins and the second pays 1, so 46 and four
        // single coins make the full 50. Changing AdCoinIcons keeps the total, as both parts
        // derive from it.
        particles->SpawnBunch(
            AdCoinIcons, object().transform().position(), particles->ParticleSprite(0), ParticleManager::eParticleTarget::coins, 0.1f,
            [] { TriggerCoinsReward(AdCoins - (AdCoinIcons - 1)); }, [] { AddSingleCoin(); });
    }
    HideAd();
}

void DoggoTimmer::AddSingleCoin() {
    Inventory::AddCoins(1);
    const auto clip = allCoins[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allCoins.size())))];
    SoundManager::Play(clip);
}

void DoggoTimmer::TriggerCoinsReward(int value) { Inventory::AddCoins(value); }

void DoggoTimmer::HideAd() {
    // Stopping comes before hiding, since a live ShowAd would switch the banner on again. No new
    // offer starts until the next countdown.
    StopSequence(adOffer);
    engine::SetShown(adsBanner, false);
}
