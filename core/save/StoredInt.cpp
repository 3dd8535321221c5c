/*
 * Reads one stored preference as an int and checks it before use, giving the fallback when the
 * check fails.
 */
#include "core/save/StoredInt.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"

int StoredInt(std::string_view owner, std::string_view key, int fallback, const std::function<bool(int)>& valid) {
    const std::optional<engine::PrefValue> stored = engine::Prefs().Value(key);
    if (!stored) return fallback;
    const auto* value = std::get_if<std::int32_t>(&*stored);
    // The null test comes first, so `valid` sees only real ints; a stored 7 that `valid` refuses,
    // with fallback 0, logs and gives 0.
    if (value && valid(*value)) return *value;
    engine::Log::Warning(std::string(owner) + ": \"" + std::string(key) + "\" holds " +
                         (value ? std::to_string(*value) : std::string("no whole number")) + "; it reads " +
                         std::to_string(fallback));
    return fallback;
}
