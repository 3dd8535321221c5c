#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/ads/e_TypeOfReward.h"
#include "core/sound/eSoundClips.h"
#include "engine/platform/IAdNetwork.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

namespace engine {
class SceneObject;
}

// The game's one gateway to the ad network: rewarded videos and the offerwall. A video's callback
// runs once, when the network reported both its reward and its end or closing, in either order;
// a video that fails, or is closed before its reward, pays nothing. Offerwall credits are paid as
// gems from the success panel.
class OrvoAds : public engine::Component {
public:
    static constexpr const char* OfferwallViewKey = "offerwallView";
    static constexpr const char* TotalGemsRewardedKey = "totalGemsRewarded";
    // Accepted credits not yet paid: the panel comes back at the next start until its button pays.
    static constexpr const char* OfferwallPendingKey = "OfferwallGemsPending";
    static constexpr const char* OfferwallPlacement = "DefaultOfferWall";
    static constexpr int UserAge = 12;
    static constexpr int MostGemIcons = 5;
    static constexpr std::array<eSoundClips, 4> allCoins{eSoundClips::Coin_1, eSoundClips::Coin_2, eSoundClips::Coin_3,
                                                         eSoundClips::Coin_get};
    static const std::vector<std::string>& AdUnits();

    // Set by the first one to wake.
    static inline engine::Ref<OrvoAds> instance;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The network has a video now (false while ad use is off).
    bool isAdReady() const;
    bool IsRewardedVideoReady() const { return true; }
    // Replaces the previous request's type and callback, then shows a video when one can be.
    void ShowRewardedVideo(e_TypeOfReward rwrd, std::function<void()> VideoEndCallback);
    void ShowAd(const std::string& zone);
    // A button's video: the int is the reward type; nothing is paid by it.
    void ButtonReward(int type);
    void VideoEnd();

    void OnClickOfferWall();
    // The success panel's button: pays the accepted credits once.
    void GiveGemsReward();
    void RewardGems();
    static void TriggerGemsReward(int gems);
    static void AddSingleReward();
    // Holds the game clock still while a video plays.
    engine::Sequence WaitForAd();

    e_TypeOfReward RequestedReward() const { return reward; }
    int TotalGemsRewarded() const { return totalGemsRewarded; }

    bool usingAdNetwork = true;
    engine::Ref<engine::SceneObject> offerwallSucces;

private:
    void AdNetworkAdFinished();
    void AdNetworkVideoEnd();
    void AdNetworkVideoEnd(const std::string& error);
    void OfferwallAdCreditedEvent(const engine::AdCredits& credits);
    void OfferwallAvailableEvent(bool available);
    // A video was started and has not yet both paid and gone; events outside one are strays.
    bool VideoInFlight(const char* event) const;

    std::function<void()> EndCallback;
    e_TypeOfReward reward = e_TypeOfReward::none;
    bool isAdPlaying = false;
    bool videoended = false;
    bool videoclosed = false;
    bool videoShown = false;
    int totalGemsRewarded = 0;
    std::vector<engine::Connection> network;
};
