/*
 * Forwards ad calls to the functions of one registered service, checking that each is set before
 * calling it.
 */
#include "core/ads/RewardedVideos.h"

#include <utility>

#include "engine/util/Log.h"

namespace {

// Built on first use, so Register works even during static initialisation; a later Register
// replaces all three functions.
RewardedVideos::Service& Registered() {
    static RewardedVideos::Service service;
    return service;
}

}  // namespace

void RewardedVideos::Register(Service service) { Registered() = std::move(service); }

void RewardedVideos::ShowRewardedVideo(e_TypeOfReward type, Callback VideoEndCallback) {
    if (!Registered().showRewardedVideo) {
        // `VideoEndCallback` is dropped here without running, so a caller must not wait for it.
        engine::Log::Warning("RewardedVideos: no ads service; no video is shown");
        return;
    }
    Registered().showRewardedVideo(type, std::move(VideoEndCallback));
}

void RewardedVideos::CreateMoment(const std::string& momentName) {
    if (Registered().createMoment) {
        Registered().createMoment(momentName);
    } else {
        engine::Log::Info("RewardedVideos: moment " + momentName);
    }
}

bool RewardedVideos::IsAdReady() { return Registered().isAdReady && Registered().isAdReady(); }
