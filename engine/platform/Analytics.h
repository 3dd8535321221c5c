#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<std::string, int, float>;
// Parameters in the order the game gives them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;
    bool operator==(const AnalyticsEvent&) const = default;
};

// The analytics sink: each event is one info line in the log, such as
// "Analytics: CatTravel {Room=0, Type=Item}", and is kept in memory for tests to read.
// StaticState::ResetAll clears the record.
class Analytics {
public:
    static void Event(std::string_view name, AnalyticsParams params = {});
    static const std::vector<AnalyticsEvent>& Recorded();
    static void Clear();
};

}  // namespace engine
