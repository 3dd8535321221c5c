#include "services/ads/OrvoAds.h"

#include <utility>

#include "engine/platform/IAdNetwork.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

engine::IAdNetwork* Network() { return engine::Services::Get<engine::IAdNetwork>(); }

}  // namespace

void OrvoAds::Awake() {
    if (!instance) instance = self<OrvoAds>();
}

void OrvoAds::Start() {
    engine::IAdNetwork* ads = Network();
    if (!ads) return;
    network.push_back(ads->RewardedVideoRewarded.Connect([this](const std::string&) { AdNetworkAdFinished(); }));
    network.push_back(ads->RewardedVideoClosed.Connect([this] { AdNetworkVideoEnd(); }));
    network.push_back(ads->RewardedVideoEnded.Connect([this] { AdNetworkVideoEnd(); }));
    network.push_back(ads->RewardedVideoShowFailed.Connect([this](const std::string& error) { AdNetworkVideoFailed(error); }));
}

void OrvoAds::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool OrvoAds::isAdReady() const {
    const engine::IAdNetwork* ads = Network();
    return ads && ads->IsRewardedVideoAvailable();
}

void OrvoAds::ShowRewardedVideo(e_TypeOfReward rwrd, std::function<void()> VideoEndCallback) {
    reward = rwrd;
    EndCallback = std::move(VideoEndCallback);
    ShowAd("rewardedVideo");
}

void OrvoAds::ShowAd(const std::string&) {
    engine::IAdNetwork* ads = Network();
    if (!ads || !ads->IsRewardedVideoAvailable()) return;
    if (isAdPlaying && !videoclosed) return;  // one is on screen
    isAdPlaying = true;
    videoended = false;
    videoclosed = false;
    ads->ShowRewardedVideo();
}

void OrvoAds::AdNetworkAdFinished() {
    if (!isAdPlaying) return;
    videoended = true;
    PayWhenSettled();
}

void OrvoAds::AdNetworkVideoEnd() {
    if (!isAdPlaying) return;
    videoclosed = true;
    PayWhenSettled();
}

void OrvoAds::AdNetworkVideoFailed(const std::string& error) {
    engine::Log::Warning("OrvoAds: the video could not be shown (" + error + "); no reward");
    isAdPlaying = false;
    EndCallback = nullptr;
}

void OrvoAds::PayWhenSettled() {
    if (!videoended || !videoclosed) return;
    isAdPlaying = false;
    videoended = false;
    videoclosed = false;
    std::function<void()> pay = std::exchange(EndCallback, nullptr);
    if (pay) pay();
}
