/*
 * Turns the body of a promo-code reply into a Reward, or refuses it. Parse checks the size and the
 * JSON shape, reads the texts through a table of keys and targets, and then takes the bundles one
 * by one. Faults have three grades: something over a limit refuses the whole reply, a text or list
 * of the wrong type is read as absent, and an unusable bundle is dropped while the others stay.
 */
#include "services/promotion/Reward.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/util/Json.h"
#include "engine/util/Log.h"

namespace {

using Json = nlohmann::json;

void Refuse(const std::string& why) { engine::Log::Warning("Promo-code reply refused: " + why + "."); }

// Warnings name the key only: the values may be tokens.
void WrongType(const std::string& key) {
    engine::Log::Warning("Promo-code reply: \"" + key + "\" has the wrong type; it is read as absent.");
}

// The result says whether reading may go on, not whether a text was found. A missing, null or
// mistyped value leaves the target as it was and returns true; only an overlong text returns
// false.
bool ReadText(const Json& root, const char* key, std::optional<std::string>& target) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return true;
    if (!it->is_string()) {
        WrongType(key);
        return true;
    }
    // The length is read through a reference, so an overlong text is refused without being copied.
    if (it->get_ref<const std::string&>().size() > Reward::kMaxTextBytes) {
        Refuse(std::string("\"") + key + "\" is longer than " + std::to_string(Reward::kMaxTextBytes) + " bytes");
        return false;
    }
    target = it->get<std::string>();
    return true;
}

// Nothing for a bundle left out; *refused when the whole reply must go.
std::optional<RewardBundle> ReadBundle(const Json& json, bool* refused) {
    if (!json.is_object()) {
        engine::Log::Warning("Promo-code reply: a bundle is not an object; it is left out.");
        return std::nullopt;
    }
    RewardBundle bundle;
    std::optional<std::string> type;
    // An empty result alone would drop just this bundle; the flag tells Parse to refuse the whole
    // reply.
    if (!ReadText(json, "reward_type", type)) {
        *refused = true;
        return std::nullopt;
    }
    bundle.reward_type = type.value_or("");
    const auto quantity = json.find("quantity");
    // The bundle is kept with quantity 0, which pays nothing.
    if (quantity == json.end() || quantity->is_null()) return bundle;
    // A number written as 5.0 is a float to the parser, so it is left out just like the text "5".
    if (!quantity->is_number_integer()) {
        engine::Log::Warning("Promo-code reply: a bundle's quantity is not a whole number; the bundle is left out.");
        return std::nullopt;
    }
    // The parser stores non-negative numbers as unsigned, so each kind is compared in its own
    // type. Read as signed, 18446744073709551615 would turn into -1 and seem to fit. Here
    // 2147483647 passes and 2147483648 does not; negative numbers down to the int32 minimum pass
    // too.
    const bool fits = quantity->is_number_unsigned()
                          ? quantity->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : quantity->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                quantity->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        engine::Log::Warning("Promo-code reply: a bundle's quantity is outside int32; the bundle is left out.");
        return std::nullopt;
    }
    bundle.quantity = static_cast<std::int32_t>(quantity->get<std::int64_t>());
    return bundle;
}

}  // namespace

std::optional<Reward> Reward::Parse(std::string_view body) {
    if (body.size() > kMaxReplyBytes) {
        Refuse("it is larger than " + std::to_string(kMaxReplyBytes / 1024) + " KB");
        return std::nullopt;
    }
    // The parser's message would quote the reply, which may hold a token: not logged.
    const auto root = engine::ParseJson(body);
    if (!root || !root->is_object()) {
        Refuse("it is not a JSON object");
        return std::nullopt;
    }
    Reward reward;
    const std::pair<const char*, std::optional<std::string>*> texts[] = {
        {"slug", &reward.slug},     {"game", &reward.game},       {"token", &reward.token},
        {"status", &reward.status}, {"created", &reward.created}, {"reply", &reward.reply},
    };
    for (const auto& [key, target] : texts) {
        if (!ReadText(*root, key, *target)) return std::nullopt;
    }
    const auto bundles = root->find("bundles");
    // From here on the texts stand by themselves: without a usable list the reward is still
    // returned, with no bundles.
    if (bundles == root->end() || bundles->is_null()) return reward;
    if (!bundles->is_array()) {
        WrongType("bundles");
        return reward;
    }
    // Counts the raw entries, so 17 refuse the reply even if some of them would have been left
    // out.
    if (bundles->size() > kMaxBundles) {
        Refuse("it holds more than " + std::to_string(kMaxBundles) + " bundles");
        return std::nullopt;
    }
    for (const Json& entry : *bundles) {
        bool refused = false;
        auto bundle = ReadBundle(entry, &refused);
        // Tested before the bundle, since a refused and a dropped bundle both come back empty.
        if (refused) return std::nullopt;
        if (bundle) reward.bundles.push_back(std::move(*bundle));
    }
    return reward;
}
