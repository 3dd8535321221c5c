/*
 * Plays a whole ad session locally, from showing to closing, and reports it through the same
 * events as any ad network. Calls only change state and queue events; Update runs the countdown,
 * handles a requested close and then raises what has gathered, so handlers run nowhere but inside
 * Update. One showing state covers both videos and the offerwall, which keeps them from
 * overlapping. Init must have named an ad unit before that unit can be shown or its availability
 * reported.
 */
#include "engine/platform/LocalAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/platform/HeadlessAdPresenter.h"
#include "engine/util/Log.h"

namespace engine {

LocalAdNetwork::LocalAdNetwork(std::shared_ptr<AdPresenter> presenter)
    : presenter(presenter ? std::move(presenter) : std::make_shared<HeadlessAdPresenter>()) {
    // The parameter hides the member and may already be moved from, hence this->. The callback
    // only leaves a flag for Update to act on, and a press with nothing showing is ignored, so it
    // cannot close a later ad.
    this->presenter->closePressed = [this] {
        if (showing != Showing::Nothing) closeRequested = true;
    };
}

// The presenter is shared and may outlive the network, while its callback holds this.
LocalAdNetwork::~LocalAdNetwork() { presenter->closePressed = nullptr; }

void LocalAdNetwork::SetVideoAvailable(bool available) {
    if (available == videoAvailable) return;
    videoAvailable = available;
    // Before Init the change is only remembered; Init then reports the value current at that time.
    if (videoUnit) Queue({AdEventKind::VideoAvailabilityChanged, {}, available});
}

void LocalAdNetwork::SetOfferwallAvailable(bool available) {
    if (available == offerwallAvailable) return;
    offerwallAvailable = available;
    if (offerwallUnit) Queue({AdEventKind::OfferwallAvailable, {}, available});
}

void LocalAdNetwork::SetVideoSeconds(float seconds) { videoSeconds = std::max(seconds, 0.f); }

void LocalAdNetwork::SetRewardTiming(RewardTiming value) { timing = value; }

// Earned credits wait in unreportedCredits until ReportCredits sends them; totalCredits keeps
// growing and is not reset by a report.
void LocalAdNetwork::EarnOfferwallCredits(int credits) {
    if (credits <= 0) return;
    unreportedCredits += credits;
    totalCredits += credits;
}

std::string LocalAdNetwork::PluginVersion() const { return "local 1.0"; }

void LocalAdNetwork::SetClientSideCallbacks(bool on) { clientSideCallbacks = on; }

void LocalAdNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    if (appKey.empty()) {
        Log::Warning("Ad network: no app key; the network stays off.");
        return;
    }
    auto has = [&](const char* unit) { return std::find(adUnits.begin(), adUnits.end(), unit) != adUnits.end(); };
    videoUnit = has("rewardedvideo");
    offerwallUnit = has("offerwall");
    // A network reports what it has as soon as it is up.
    if (videoUnit) Queue({AdEventKind::VideoAvailabilityChanged, {}, videoAvailable});
    if (offerwallUnit) Queue({AdEventKind::OfferwallAvailable, {}, offerwallAvailable});
}

void LocalAdNetwork::SetAge(int) {
    // The local network serves nobody's ads, so there is nothing to choose by age.
}

bool LocalAdNetwork::IsRewardedVideoAvailable() const { return videoUnit && videoAvailable; }

void LocalAdNetwork::ShowRewardedVideo() {
    // The first reason that applies is reported, so a missing Init hides the others. A failure
    // leaves an ad already showing untouched.
    const char* failure = !videoUnit                     ? "the network is not initialised for rewarded videos"
                          : showing != Showing::Nothing ? "an ad is already showing"
                          : !videoAvailable             ? "no rewarded video is available"
                                                        : nullptr;
    if (failure) {
        Queue({AdEventKind::VideoShowFailed, failure});
        return;
    }
    showing = Showing::Video;
    // The countdown works on its own copy, so SetVideoSeconds during a video changes only the next
    // one.
    secondsLeft = videoSeconds;
    watched = false;
    Queue({AdEventKind::VideoOpened});
    Queue({AdEventKind::VideoStarted});
    presenter->ShowVideo(secondsLeft);
}

void LocalAdNetwork::ShowOfferwall(const std::string&) {
    const char* failure = !offerwallUnit                 ? "the network is not initialised for the offerwall"
                          : showing != Showing::Nothing ? "an ad is already showing"
                          : !offerwallAvailable         ? "the offerwall is not available"
                                                        : nullptr;
    if (failure) {
        Queue({AdEventKind::OfferwallShowFailed, failure});
        return;
    }
    showing = Showing::Offerwall;
    Queue({AdEventKind::OfferwallOpened});
    presenter->ShowOfferwall();
}

void LocalAdNetwork::GetOfferwallCredits() {
    if (!offerwallUnit) {
        Queue({AdEventKind::OfferwallCreditsFailed, "the network is not initialised for the offerwall"});
        return;
    }
    ReportCredits();
}

void LocalAdNetwork::OnPause(bool value) { paused = value; }

void LocalAdNetwork::ValidateIntegration() {
    Log::Info(std::string("Local ad network: rewarded video ") + (videoUnit ? "ready" : "off") + ", offerwall " +
              (offerwallUnit ? "ready" : "off") + ".");
}

void LocalAdNetwork::Update(float realDeltaSeconds) {
    if (showing == Showing::Video) {
        if (!paused && !watched) {
            // A negative frame time counts as zero and the countdown stops at zero. With 0.25
            // seconds left, a frame of 0.5 gives 0 and the video counts as watched; a length of
            // zero gets there at the first unpaused Update.
            secondsLeft = std::max(secondsLeft - std::max(realDeltaSeconds, 0.f), 0.f);
            if (secondsLeft <= 0.f) {
                watched = true;
                // Queued ahead of the ended event, as AtVideoEnd promises; the other two timings
                // wait for Close.
                if (timing == RewardTiming::AtVideoEnd) Queue({AdEventKind::VideoRewarded, RewardPlacement});
                Queue({AdEventKind::VideoEnded});
            }
        }
        presenter->ShowVideo(secondsLeft);
    }
    // Handled after the countdown, so a close requested in the frame that finishes the video still
    // earns the reward. Pausing stops the countdown but not the close.
    if (closeRequested) {
        closeRequested = false;
        Close();
    }
    // Handlers may ask for the next ad: its events wait for the next frame.
    auto raising = std::move(queued);
    queued.clear();
    for (const AdEvent& event : raising) Raise(event);
}

// Runs only after a close request, which needs something showing, so whatever is not the offerwall
// is a video. For a watched video the timing decides the order: BeforeClose queues rewarded,
// closed; AfterClose queues closed, rewarded. Update raises these events in the same call.
void LocalAdNetwork::Close() {
    presenter->Hide();
    if (showing == Showing::Offerwall) {
        showing = Showing::Nothing;
        Queue({AdEventKind::OfferwallClosed});
        // Without client-side callbacks the credits stay unreported until GetOfferwallCredits asks
        // for them.
        if (clientSideCallbacks) ReportCredits();
        return;
    }
    showing = Showing::Nothing;
    // Closed before the countdown ended: no reward.
    if (watched && timing == RewardTiming::BeforeClose) Queue({AdEventKind::VideoRewarded, RewardPlacement});
    Queue({AdEventKind::VideoClosed});
    if (watched && timing == RewardTiming::AfterClose) Queue({AdEventKind::VideoRewarded, RewardPlacement});
}

// Earning 30 and then 20 reports credits 50 and totalCredits 50; earning 10 more later reports 10
// and 60. With nothing new no event is queued, not even after GetOfferwallCredits.
void LocalAdNetwork::ReportCredits() {
    if (unreportedCredits <= 0) return;
    Queue({AdEventKind::OfferwallCredited, {}, false,
           {{"credits", std::to_string(unreportedCredits)}, {"totalCredits", std::to_string(totalCredits)}}});
    unreportedCredits = 0;
}

}  // namespace engine
