#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AdPresenter.h"
#include "engine/platform/IAdNetwork.h"

namespace engine {

// When a watched video reports its reward. Networks differ here, and the game must take each.
enum class RewardTiming {
    AtVideoEnd,   // rewarded, ended when the countdown ends; closed at the close button
    BeforeClose,  // ended when the countdown ends; rewarded, closed at the close button
    AfterClose,   // ended when the countdown ends; closed, rewarded at the close button
};

// An ad network of our own that plays the part of a real one on the desktop: its videos are a
// countdown on a panel the presenter draws. Closing before the countdown ends brings no reward.
class LocalAdNetwork final : public IAdNetwork {
public:
    static constexpr const char* RewardPlacement = "DefaultRewardedVideo";

    // Without a presenter the network plays headless (HeadlessAdPresenter).
    explicit LocalAdNetwork(std::shared_ptr<AdPresenter> presenter);
    ~LocalAdNetwork() override;

    void SetVideoAvailable(bool available);
    void SetOfferwallAvailable(bool available);
    void SetVideoSeconds(float seconds);
    void SetRewardTiming(RewardTiming timing);
    // The player completed offers on the wall worth this many credits.
    void EarnOfferwallCredits(int credits);

    std::string PluginVersion() const override;
    void SetClientSideCallbacks(bool on) override;
    void Init(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void SetAge(int age) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;
    void ShowOfferwall(const std::string& placement) override;
    void GetOfferwallCredits() override;
    void OnPause(bool paused) override;
    void ValidateIntegration() override;
    void Update(float realDeltaSeconds) override;

private:
    enum class Showing { Nothing, Video, Offerwall };
    void Queue(AdEvent event) { queued.push_back(std::move(event)); }
    void Close();
    void ReportCredits();

    std::shared_ptr<AdPresenter> presenter;
    std::vector<AdEvent> queued;
    bool videoUnit = false;      // initialised for rewarded videos
    bool offerwallUnit = false;  // initialised for the offerwall
    bool clientSideCallbacks = false;
    bool paused = false;
    bool videoAvailable = true;
    bool offerwallAvailable = true;
    float videoSeconds = 15.f;
    RewardTiming timing = RewardTiming::BeforeClose;

    Showing showing = Showing::Nothing;
    float secondsLeft = 0.f;
    bool watched = false;
    bool closeRequested = false;
    int unreportedCredits = 0;
    int totalCredits = 0;
};

}  // namespace engine
