/*
 * Keeps a video button blocked until OrvoAds reports a video, then pays for a watched one through
 * the trip countdown. Each enabling starts a poll that ends at the first ready video.
 */
#include "services/ads/AdBTN.h"

#include "core/widgets/AnimatedButton.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/DoggoTimmer.h"
#include "services/ads/OrvoAds.h"

void AdBTN::Fields(engine::FieldBinder& f) {
    f("animBTN", animBTN);
    f("topBlocker", topBlocker);
}

void AdBTN::Awake() {
    if (AnimatedButton* button = animBTN.Get()) Listen(button->onClick, [this] { ClickAd(); });
}

void AdBTN::OnEnable() {
    // Stopping the earlier poll first keeps two from driving the same button after a quick disable
    // and enable.
    StopSequence(adsPoll);
    adsPoll = StartSequence(CheckForAd());
}

engine::Sequence AdBTN::CheckForAd() {
    if (AnimatedButton* button = animBTN.Get()) button->interactable = false;
    engine::SetShown(topBlocker, true);
    while (!(OrvoAds::instance && OrvoAds::instance->isAdReady())) co_await engine::Wait(PollSeconds);
    if (AnimatedButton* button = animBTN.Get()) button->interactable = true;
    engine::SetShown(topBlocker, false);
}

void AdBTN::ClickAd() {
    // Its coins are the countdown's: without one a watched video would go unpaid.
    if (!DoggoTimmer::instance) {
        engine::Log::Warning("AdBTN: no trip countdown in the scene to pay the video; none is shown");
        return;
    }
    if (!OrvoAds::instance) {
        engine::Log::Warning("AdBTN: no ads gateway in the scene; no video is shown");
        return;
    }
    // The countdown is looked up again when the reward comes, since it may have gone while the
    // video played.
    OrvoAds::instance->ShowRewardedVideo(e_TypeOfReward::premiumChest, [] {
        if (DoggoTimmer* timer = DoggoTimmer::instance.Get()) timer->Give50Coins();
    });
}
