/*
 * Wires the ad, notification and promotion services to the layers below them. Four static
 * connections come first, joining events of the pop-ups, the cat trips, Doggo and the show/hide
 * buttons to their handlers. Component types and the methods that animation hooks may call are
 * then registered by name, and last a set of functions is handed to RewardedVideos, so that its
 * callers need not know OrvoAds. The lambdas look for their scene object when they run, so
 * registering needs no scene to be loaded.
 */
#include "services/ServiceRegistration.h"

#include <utility>

#include "core/ads/RewardedVideos.h"
#include "core/popups/PopUpManager.h"
#include "core/widgets/HideShowGO.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/util/Log.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"
#include "services/ads/AdBTN.h"
#include "services/ads/AnimalEvent_AdCat.h"
#include "services/ads/OrvoAds.h"
#include "services/ads/OrvoMomentManager.h"
#include "services/ads/SceneAdController.h"
#include "services/ads/ShowWhenAdIsReady.h"
#include "services/ads/SocialTracking.h"
#include "services/ads/StorePage.h"
#include "services/ads/StoreUI.h"
#include "services/notifications/NotificationController.h"
#include "services/promotion/GoToWeb.h"
#include "services/promotion/ImageSwapGoogleiOS.h"
#include "services/promotion/MoreGames.h"
#include "services/promotion/OrvoCrossActions.h"
#include "services/promotion/OrvoCrossGameBanner.h"
#include "services/promotion/OrvoCrossGameIcon.h"
#include "services/promotion/OrvoCrossGameName.h"
#include "services/promotion/OrvoCrossGameObject.h"
#include "services/promotion/OrvoCrossGameTMName.h"
#include "services/promotion/OrvoCrossInstallButton.h"
#include "services/promotion/OrvoCrossInterstatial.h"
#include "services/promotion/OrvoCrossList.h"
#include "services/promotion/OrvoCrossPromo.h"
#include "services/promotion/OrvoNetActions.h"
#include "services/promotion/OrvoNetInputField.h"
#include "services/promotion/RateMe.h"

void RegisterServices() {
    // A function-local static is initialised once, so a second call to RegisterServices does not
    // connect the handler again, and reminders are not created twice at quit. The connection
    // object also lives until the program ends; a plain local would be gone when this function
    // returns. The three connections below rely on the same rule.
    static const engine::Connection quitting = PopUpManager::OnQuit.Connect([] {
        // The controller is looked up at the moment of quitting, because the scene open then need
        // not be the one that was open at registration. Without one the quit goes on and only a
        // warning is logged.
        if (NotificationController* notices = NotificationController::instance.Get()) {
            notices->CreateNotifications();
        } else {
            engine::Log::Warning("PopUpManager: no notifications in the scene to schedule at quit");
        }
    });
    (void)quitting;
    // This handler and the next are connected directly, with no instance looked up here, so their
    // parameters have to fit what the event sends.
    static const engine::Connection rating = CatTravelController::CatSendToSteal.Connect(&RateMe::AskAfterTrip);
    (void)rating;
    static const engine::Connection moreGames = Doggo::onMoreGamesDeal.Connect(&StoreUI::SetMoreGamesDeal);
    (void)moreGames;
    // The interface's show/hide buttons ask for the maker's banners on the scene's promotion.
    static const engine::Connection banners = HideShowGO::CrossPromoAsked.Connect([] {
        if (OrvoCrossActions* promotion = OrvoCrossActions::instance.Get()) {
            promotion->ShowCrossPromo();
        } else {
            engine::Log::Warning("HideShowGO: no promotion in the scene to show its banners");
        }
    });
    (void)banners;
    // The string is the name under which the type is found, separate from the C++ name. Renaming a
    // class leaves its string as it was, and changing the string cuts off whatever still refers to
    // the old one.
    engine::ComponentRegistry::Register<OrvoAds>("OrvoAds");
    engine::ComponentRegistry::Register<OrvoMomentManager>("OrvoMomentManager");
    engine::ComponentRegistry::Register<SocialTracking>("SocialTracking");
    // A hook binds a name to a member function, so a method that animations call by name has to be
    // listed here as well as its component.
    engine::AnimationHooks::Register<OrvoAds>("OnClickOfferWall", &OrvoAds::OnClickOfferWall);
    engine::AnimationHooks::Register<OrvoAds>("GiveGemsReward", &OrvoAds::GiveGemsReward);
    // Unlike the two hooks above, this method takes an int, which it casts to the reward type.
    engine::AnimationHooks::Register<OrvoAds>("ButtonReward", &OrvoAds::ButtonReward);
    engine::ComponentRegistry::Register<AdBTN>("AdBTN");
    engine::ComponentRegistry::Register<ShowWhenAdIsReady>("ShowWhenAdIsReady");
    engine::ComponentRegistry::Register<AnimalEvent_AdCat>("AnimalEvent_AdCat");
    engine::ComponentRegistry::Register<SceneAdController>("SceneAdController");
    engine::ComponentRegistry::Register<StoreUI>("StoreUI");
    engine::ComponentRegistry::Register<StorePage>("StorePage");
    engine::ComponentRegistry::Register<NotificationController>("NotificationController");
    // The maker's server and the ways out of the game.
    engine::ComponentRegistry::Register<RateMe>("RateMe");
    engine::AnimationHooks::Register<RateMe>("RateNow", &RateMe::RateNow);
    engine::AnimationHooks::Register<RateMe>("NoRate", &RateMe::NoRate);
    engine::AnimationHooks::Register<RateMe>("AskLater", &RateMe::AskLater);
    engine::ComponentRegistry::Register<OrvoCrossActions>("OrvoCrossActions");
    engine::AnimationHooks::Register<OrvoCrossActions>("GetGames", &OrvoCrossActions::GetGames);
    engine::AnimationHooks::Register<OrvoCrossActions>("ShowCrossPromo", &OrvoCrossActions::ShowCrossPromo);
    engine::ComponentRegistry::Register<OrvoNetActions>("OrvoNetActions");
    engine::ComponentRegistry::Register<OrvoNetInputField>("OrvoNetInputField");
    engine::AnimationHooks::Register<OrvoNetInputField>("CallPromoCode", &OrvoNetInputField::CallPromoCode);
    engine::ComponentRegistry::Register<GoToWeb>("GoToWeb");
    engine::AnimationHooks::Register<GoToWeb>("OpenWebPage", &GoToWeb::OpenWebPage);
    engine::ComponentRegistry::Register<ImageSwapGoogleiOS>("ImageSwapGoogleiOS");
    engine::ComponentRegistry::Register<MoreGames>("MoreGames");
    engine::AnimationHooks::Register<MoreGames>("ChangeGame", &MoreGames::ChangeGame);
    engine::AnimationHooks::Register<MoreGames>("TapInGame", &MoreGames::TapInGame);
    engine::ComponentRegistry::Register<OrvoCrossGameBanner>("OrvoCrossGameBanner");
    engine::ComponentRegistry::Register<OrvoCrossGameIcon>("OrvoCrossGameIcon");
    engine::ComponentRegistry::Register<OrvoCrossGameName>("OrvoCrossGameName");
    engine::ComponentRegistry::Register<OrvoCrossGameObject>("OrvoCrossGameObject");
    engine::ComponentRegistry::Register<OrvoCrossGameTMName>("OrvoCrossGameTMName");
    engine::ComponentRegistry::Register<OrvoCrossInstallButton>("OrvoCrossInstallButton");
    engine::ComponentRegistry::Register<OrvoCrossList>("OrvoCrossList");
    engine::ComponentRegistry::Register<OrvoCrossPromo>("OrvoCrossPromo");
    engine::AnimationHooks::Register<OrvoCrossPromo>("ClickBannerPromo", &OrvoCrossPromo::ClickBannerPromo);
    engine::ComponentRegistry::Register<OrvoCrossInterstatial>("OrvoCrossInterstatial");
    engine::AnimationHooks::Register<OrvoCrossInterstatial>("ClickPromo", &OrvoCrossInterstatial::ClickPromo);
    engine::AnimationHooks::Register<OrvoCrossInterstatial>("ClickBanner", &OrvoCrossInterstatial::ClickBanner);
    // Designated initialisers must follow the order in which the struct declares its members, so
    // these entries cannot be reordered freely. The readiness check answers false when the scene
    // has no OrvoAds, which is the same answer as having no video, so a caller needs no separate
    // case for it.
    RewardedVideos::Register({
        .showRewardedVideo =
            [](e_TypeOfReward type, RewardedVideos::Callback callback) {
                // The callback is moved on to OrvoAds only when there is one. Otherwise it is
                // dropped without being run, so the caller gets no reward and no sign beyond the
                // warning.
                if (OrvoAds* ads = OrvoAds::instance.Get()) {
                    ads->ShowRewardedVideo(type, std::move(callback));
                } else {
                    engine::Log::Warning("RewardedVideos: no OrvoAds in the scene; no video is shown");
                }
            },
        .createMoment = &OrvoMomentManager::CreateMoment,
        .isAdReady = [] { return OrvoAds::instance && OrvoAds::instance->isAdReady(); },
    });
}
