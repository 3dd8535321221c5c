#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/util/Event.h"
#include "services/promotion/Reward.h"

// The outcome of a promo-code claim, for whoever listens: the server's reward, or the reason the
// request failed. Nothing is paid or shown here.
class NetState {
public:
    // On the maker's server.
    static constexpr const char* URL = "/api/claimV2/";

    // Every outcome names the claim it answers (OrvoNetActions::CallPromoCode's number), so only
    // the one who claimed pays.
    using ClaimId = std::uint64_t;
    using RewardSuccessEvent = engine::Event<const Reward&, ClaimId>;
    using RewardFailedEvent = engine::Event<const std::string&, ClaimId>;
    static inline RewardSuccessEvent SuccesfullPromoEvent;
    static inline RewardFailedEvent FailedPromoEvent;

    // The code as the server knows it: letters lower-cased by the invariant (ASCII) rules and
    // every blank (U+0020) dropped; other characters stay.
    static std::string SlugKey(std::string_view s);

    // A reply that does not read as a Reward raises nothing.
    static void SuccesfullCall(const std::string& response, ClaimId claim = 0);
    static void FailedCall(const std::string& error, ClaimId claim = 0);
};
