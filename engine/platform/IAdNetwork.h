#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/util/Event.h"

namespace engine {

// What the offerwall reports with its credits: at least "credits" and "totalCredits".
using AdCredits = std::map<std::string, std::string>;

enum class AdEventKind {
    VideoAvailabilityChanged,
    VideoOpened,
    VideoStarted,
    VideoRewarded,
    VideoEnded,
    VideoClosed,
    VideoShowFailed,
    OfferwallAvailable,
    OfferwallOpened,
    OfferwallClosed,
    OfferwallShowFailed,
    OfferwallCredited,
    OfferwallCreditsFailed,
};

// One event of the network, as it is queued and raised.
struct AdEvent {
    AdEventKind kind;
    std::string text;  // the placement of a reward, the error of a failure
    bool available = false;  // the availability events
    AdCredits credits;       // OfferwallCredited
    bool operator==(const AdEvent&) const = default;
};

// The rewarded-video and offerwall network. Its events come from Update, on the main thread,
// some frames after the call that caused them, in the orders real networks use: a reward may come
// before or after the video's closing, and a video closed early brings none.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual std::string PluginVersion() const = 0;
    // With client-side callbacks the offerwall reports its credits to the game itself.
    virtual void SetClientSideCallbacks(bool on) = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void SetAge(int age) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowOfferwall(const std::string& placement) = 0;
    // Asks for the offerwall credits not reported yet; they come as OfferwallCredited.
    virtual void GetOfferwallCredits() = 0;
    virtual void OnPause(bool paused) = 0;
    // A diagnostic of the integration, written to the log.
    virtual void ValidateIntegration() = 0;
    // Once a frame, with the real (unscaled) time since the last frame.
    virtual void Update(float realDeltaSeconds) = 0;

    Event<bool> RewardedVideoAvailabilityChanged;
    Event<> RewardedVideoOpened;
    Event<> RewardedVideoStarted;
    Event<std::string> RewardedVideoRewarded;  // placement
    Event<> RewardedVideoEnded;
    Event<> RewardedVideoClosed;
    Event<std::string> RewardedVideoShowFailed;  // error
    Event<bool> OfferwallAvailable;
    Event<> OfferwallOpened;
    Event<> OfferwallClosed;
    Event<std::string> OfferwallShowFailed;  // error
    Event<AdCredits> OfferwallCredited;
    Event<std::string> GetOfferwallCreditsFailed;  // error

protected:
    // Raises the event's signal.
    void Raise(const AdEvent& event);
};

}  // namespace engine
