/*
 * Writes each event to the log as one line and appends it to a record in memory. The record lives
 * in Events(), which Event, Recorded and Clear share. The line is built before the parameters are
 * moved into the record, since the move leaves nothing dependable to print.
 */
#include "engine/platform/Analytics.h"

#include <charconv>

#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {
namespace {

std::vector<AnalyticsEvent>& Events() {
    static std::vector<AnalyticsEvent> events;
    // A static initialiser runs once, so the reset hook is registered on the first call and not
    // again.
    static const bool resetRegistered = [] {
        StaticState::OnReset([] { events.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return events;
}

std::string ValueText(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    char buffer[32];
    // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f becomes
    // 0.1.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
    return std::string(buffer, end);
}

}  // namespace

void Analytics::Event(std::string_view name, AnalyticsParams params) {
    std::string line = "Analytics: " + std::string(name);
    for (std::size_t i = 0; i < params.size(); ++i) {
        line += i == 0 ? " {" : ", ";
        line += params[i].first + "=" + ValueText(params[i].second);
    }
    if (!params.empty()) line += "}";
    Log::Info(line);
    Events().push_back({std::string(name), std::move(params)});
}

const std::vector<AnalyticsEvent>& Analytics::Recorded() { return Events(); }

void Analytics::Clear() { Events().clear(); }

}  // namespace engine
