#pragma once

#include <functional>
#include <string>

#include "core/ads/e_TypeOfReward.h"

// The ads service as the layers below it reach it. The service fills it in at start; without it
// no video shows, so nothing is ever paid, and moments only reach the log.
class RewardedVideos {
public:
    using Callback = std::function<void()>;
    struct Service {
        std::function<void(e_TypeOfReward, Callback)> showRewardedVideo;
        std::function<void(const std::string&)> createMoment;
        std::function<bool()> isAdReady;
    };

    static void Register(Service service);
    // `VideoEndCallback` runs at most once, after the video's reward and its closing.
    static void ShowRewardedVideo(e_TypeOfReward type, Callback VideoEndCallback);
    static void CreateMoment(const std::string& momentName);
    // The network has a video to show now.
    static bool IsAdReady();
};
