#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ads/e_TypeOfReward.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

// The game's one gateway to the ad network's rewarded videos: shows one on request and runs the
// requester's callback once, when the network reported both the video's reward and its closing,
// in either order. A video that fails, or is closed before its reward, pays nothing.
class OrvoAds : public engine::Component {
public:
    static inline engine::Ref<OrvoAds> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isAdReady() const;
    // Replaces the previous request's type and callback, then shows a video when one can be.
    void ShowRewardedVideo(e_TypeOfReward rwrd, std::function<void()> VideoEndCallback);
    void ShowAd(const std::string& zone);

private:
    void AdNetworkAdFinished();
    void AdNetworkVideoEnd();
    void AdNetworkVideoFailed(const std::string& error);
    void PayWhenSettled();

    std::function<void()> EndCallback;
    e_TypeOfReward reward = e_TypeOfReward::none;
    bool isAdPlaying = false;
    bool videoended = false;
    bool videoclosed = false;
    std::vector<engine::Connection> network;
};
