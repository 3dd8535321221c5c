/*
 * Posts a promo code to the server as a form and hands the outcome to NetState under the claim's
 * number. CallPromoCode turns away empty codes, and CallPromoCodeRutine does the numbering and the
 * sending.
 */
#include "services/promotion/OrvoNetActions.h"

#include <utility>

#include "engine/platform/Device.h"
#include "engine/platform/WebRequests.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

void OrvoNetActions::Awake() {
    if (!instance) instance = self<OrvoNetActions>();
}

NetState::ClaimId OrvoNetActions::CallPromoCode(const std::string& promoCode) {
    if (promoCode.empty()) return 0;
    return CallPromoCodeRutine(promoCode, "");
}

NetState::ClaimId OrvoNetActions::CallPromoCodeRutine(const std::string& key, std::string uuid) {
    // Counting up before use makes the first claim 1, which leaves 0 free to mean that nothing was
    // sent.
    const NetState::ClaimId claim = ++lastClaim;
    const std::string slug = NetState::SlugKey(key);
    // With no Device service the uuid stays empty and is posted that way.
    if (uuid.empty()) {
        if (const auto* device = engine::Services::Get<engine::Device>()) uuid = device->UniqueId();
    }
    // The id and the code identify the player and unlock rewards: only the address is logged.
    engine::Log::Info(std::string("Claiming a promo code at ") + NetState::URL);
    auto* web = engine::Services::Get<engine::WebRequests>();
    if (!web) {
        NetState::FailedCall("offline: no web requests", claim);
        return claim;
    }
    // The callback holds its own copy of the number and no pointer to the component, so claims in
    // flight together keep their outcomes apart.
    web->PostForm(NetState::URL, {{"uuid", std::move(uuid)}, {"reward", slug}}, weak_from_this(),
                  [claim](const engine::WebReply& reply) {
                      if (reply.ok) {
                          NetState::SuccesfullCall(reply.body, claim);
                      } else {
                          NetState::FailedCall(reply.error, claim);
                      }
                  });
    return claim;
}
