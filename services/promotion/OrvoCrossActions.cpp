/*
 * Downloads the games list at start-up when none is held and `downloadOnEnable` is set, and turns
 * the banner panel on when asked. Either outcome of the download goes to the static
 * CrossPromotionState, not to this component.
 */
#include "services/promotion/OrvoCrossActions.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/WebRequests.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"

void OrvoCrossActions::Fields(engine::FieldBinder& f) {
    f("downloadOnEnable", downloadOnEnable);
    f("crossPromoBanners", crossPromoBanners);
}

void OrvoCrossActions::Awake() {
    // A later copy leaves the reference alone while the first one still exists.
    if (!instance) instance = self<OrvoCrossActions>();
    if (!CrossPromotionState::games() && downloadOnEnable) {
        engine::Log::Info("Games list: none held; downloading.");
        GetGames();
    }
    // Keeps the object through scene changes.
    if (engine::World* world = engine::World::Current()) world->scenes().DontDestroyOnLoad(object());
}

void OrvoCrossActions::GetGames() {
    auto* web = engine::Services::Get<engine::WebRequests>();
    if (!web) {
        // A missing web service is reported like a failed request, so it takes the same path as a
        // network error.
        CrossPromotionState::FailedCall("offline: no web requests");
        return;
    }
    // The handler captures nothing from this component; it only forwards the reply to static
    // functions.
    web->GetText(CrossPromotionState::URL, weak_from_this(), [](const engine::WebReply& reply) {
        if (reply.ok) {
            CrossPromotionState::SuccesfullCall(reply.body);
        } else {
            CrossPromotionState::FailedCall(reply.error);
        }
    });
}

void OrvoCrossActions::ShowCrossPromo() {
    if (crossPromoBanners) crossPromoBanners->SetActive(true);
    engine::Analytics::Event("Banner Promo Show");
}
