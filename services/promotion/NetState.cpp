/*
 * Turns the raw outcome of a claim into a static event that carries the claim's number. A
 * successful reply is parsed first and a failure passes its error text on. Both paths first make
 * sure that a static-state reset will disconnect the listeners.
 */
#include "services/promotion/NetState.h"

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

void RegisterReset() {
    // A function-local static is initialised once, so the reset handler is registered a single
    // time however many replies arrive.
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] {
            NetState::SuccesfullPromoEvent.DisconnectAll();
            NetState::FailedPromoEvent.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
}

}  // namespace

std::string NetState::SlugKey(std::string_view s) {
    std::string slug;
    slug.reserve(s.size());
    for (char c : s) {
        if (c == ' ') continue;
        // Works on ASCII bytes, whatever the locale: "Gift 2U" becomes "gift2u", and the bytes of
        // a multi-byte UTF-8 character pass unchanged.
        slug += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return slug;
}

void NetState::SuccesfullCall(const std::string& response, ClaimId claim) {
    RegisterReset();
    // The reply carries the claim's token: its size is logged, never its text.
    engine::Log::Info("WWW Succes: a reply of " + std::to_string(response.size()) + " bytes");
    const auto reward = Reward::Parse(response);
    if (!reward) return;
    if (!SuccesfullPromoEvent.Empty()) SuccesfullPromoEvent(*reward, claim);
}

void NetState::FailedCall(const std::string& error, ClaimId claim) {
    RegisterReset();
    engine::Log::Info("WWW Error: " + error);
    if (!FailedPromoEvent.Empty()) FailedPromoEvent(error, claim);
}
