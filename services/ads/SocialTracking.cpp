/*
 * Writes a log line when the kit is ready and when the game is shown or hidden, nothing more.
 */
#include "services/ads/SocialTracking.h"

#include "engine/util/Log.h"

void SocialTracking::OnInit() {
    engine::Log::Info("SocialTracking: the social kit is ready");
    engine::Log::Info("SocialTracking: analytics will be switched on");
}

void SocialTracking::OnHide(bool isGameShown) {
    engine::Log::Info(std::string("SocialTracking: the game is ") + (isGameShown ? "shown" : "hidden"));
}
