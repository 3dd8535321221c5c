#include "services/promotion/OrvoNetActions.h"

#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/WebRequests.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "services/promotion/NetState.h"

void OrvoNetActions::Awake() {
    if (!instance) instance = self<OrvoNetActions>();
}

void OrvoNetActions::CallPromoCode(const std::string& promoCode) {
    if (promoCode.empty()) return;
    CallPromoCodeRutine(promoCode, "");
}

void OrvoNetActions::CallPromoCodeRutine(const std::string& key, std::string uuid) {
    const std::string slug = NetState::SlugKey(key);
    if (uuid.empty()) {
        if (const auto* device = engine::Services::Get<engine::Device>()) uuid = device->UniqueId();
    }
    // The id and the code identify the player and unlock rewards: only the address is logged.
    engine::Log::Info(std::string("Claiming a promo code at ") + NetState::URL);
    auto* web = engine::Services::Get<engine::WebRequests>();
    if (!web) {
        NetState::FailedCall("offline: no web requests");
        return;
    }
    web->PostForm(NetState::URL, {{"uuid", std::move(uuid)}, {"reward", slug}}, weak_from_this(),
                  [](const engine::WebReply& reply) {
                      if (reply.ok) {
                          NetState::SuccesfullCall(reply.body);
                      } else {
                          NetState::FailedCall(reply.error);
                      }
                  });
}
