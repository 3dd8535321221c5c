#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class eRewardType { GEMS = 0, COINS = 1 };

// One reward of a claim: "COINS" pays coins, any other type gems.
struct RewardBundle {
    std::string reward_type;
    std::int32_t quantity = 0;
};

// The maker's server's answer to a promo-code claim. A missing text is absent; a missing list is
// empty.
struct Reward {
    static constexpr std::size_t kMaxReplyBytes = 256 * 1024;
    static constexpr std::size_t kMaxBundles = 16;
    static constexpr std::size_t kMaxTextBytes = 2 * 1024;

    std::optional<std::string> slug;
    std::optional<std::string> game;
    std::optional<std::string> token;
    std::optional<std::string> status;
    std::optional<std::string> created;
    std::optional<std::string> reply;
    std::vector<RewardBundle> bundles;

    // Nothing, with a warning, for a reply that is no JSON object, larger than kMaxReplyBytes,
    // with more than kMaxBundles bundles or a text longer than kMaxTextBytes. A value of the wrong
    // type is absent (or 0) with a warning; a bundle whose quantity is no int32 is left out.
    static std::optional<Reward> Parse(std::string_view body);
};
