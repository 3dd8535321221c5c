#include "services/ServiceRegistration.h"

#include <utility>

#include "core/ads/RewardedVideos.h"
#include "core/popups/PopUpManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/util/Log.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "services/ads/OrvoAds.h"
#include "services/ads/OrvoMomentManager.h"
#include "services/ads/StoreUI.h"
#include "services/notifications/NotificationController.h"
#include "services/rating/RateMe.h"

void RegisterServices() {
    static const engine::Connection quitting = PopUpManager::OnQuit.Connect(&NotificationController::CreateNotifications);
    (void)quitting;
    static const engine::Connection rating = CatTravelController::CatSendToSteal.Connect(&RateMe::AskAfterTrip);
    (void)rating;
    static const engine::Connection moreGames = Doggo::onMoreGamesDeal.Connect(&StoreUI::SetMoreGamesDeal);
    (void)moreGames;
    engine::ComponentRegistry::Register<OrvoAds>("OrvoAds");
    RewardedVideos::Register({
        .showRewardedVideo =
            [](e_TypeOfReward type, RewardedVideos::Callback callback) {
                if (OrvoAds* ads = OrvoAds::instance.Get()) {
                    ads->ShowRewardedVideo(type, std::move(callback));
                } else {
                    engine::Log::Warning("RewardedVideos: no OrvoAds in the scene; no video is shown");
                }
            },
        .createMoment = &OrvoMomentManager::CreateMoment,
    });
}
