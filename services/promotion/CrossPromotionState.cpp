/*
 * Caches the games list in memory and in the preference store, and tells listeners how a download
 * ended. SuccesfullCall parses a reply, stores its text with the time, then replaces the shared
 * list and raises SuccessGamesEvent. While the stamp is fresh, games answers from memory, or after
 * a restart from the stored text. lastUpdated reads the stamp from the store through ParseStamp,
 * the reverse of FormatStamp. All of it shares one ListState, which a static-state reset empties.
 */
#include "services/promotion/CrossPromotionState.h"

#include <cstdio>
#include <utility>

#include "engine/store/DeviceClock.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TimeSpan.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

struct ListState {
    OrvoGameArray games;
    std::optional<engine::DateTime> lastUpdated;
    // Set once the store was looked at, so a missing or unreadable stamp is not read, and warned
    // about, again.
    bool stampRead = false;
};

ListState& State() {
    static ListState state;
    static const bool resetRegistered = [] {
        // The events are static and would keep their listeners past a reset, so they are emptied
        // with the state.
        engine::StaticState::OnReset([] {
            State() = ListState{};
            CrossPromotionState::SuccessGamesEvent.DisconnectAll();
            CrossPromotionState::FailedGameEvent.DisconnectAll();
        });
        return true;
    }();
    (void)resetRegistered;
    return state;
}

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Needs digits alone, so AllDigits must come first. The longest part is a year of four digits,
// which stays well within an int.
int Number(std::string_view digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::string CrossPromotionState::FormatStamp(engine::DateTime stamp) {
    const engine::DateParts local = stamp.Local();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.year, local.month, local.day, local.hour,
                  local.minute);
    return text;
}

std::optional<engine::DateTime> CrossPromotionState::ParseStamp(std::string_view text) {
    // "2026-03-02 09:30": fixed widths, nothing before or after.
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
    const std::string_view parts[] = {text.substr(0, 4), text.substr(5, 2), text.substr(8, 2), text.substr(11, 2),
                                      text.substr(14, 2)};
    for (std::string_view part : parts) {
        if (!AllDigits(part)) return std::nullopt;
    }
    const engine::DateParts local{Number(parts[0]), Number(parts[1]), Number(parts[2]), Number(parts[3]),
                                  Number(parts[4])};
    if (local.year < 1 || local.month < 1 || local.month > 12 || local.day < 1 || local.hour > 23 || local.minute > 59)
        return std::nullopt;
    const engine::DateTime stamp = engine::DateTime::FromLocal(local);
    // Day 31 of April would carry over into May: not a date this format writes.
    if (stamp.Local().day != local.day) return std::nullopt;
    return stamp;
}

std::optional<engine::DateTime> CrossPromotionState::lastUpdated() {
    ListState& state = State();
    if (!state.lastUpdated && !state.stampRead) {
        state.stampRead = true;
        const engine::PrefStore& store = engine::Prefs();
        if (store.HasKey(LAST_UPDATED_KEY)) {
            state.lastUpdated = ParseStamp(store.GetString(LAST_UPDATED_KEY));
            if (!state.lastUpdated) {
                engine::Log::Warning("Games list: the stored download time does not read as a date; the list is "
                                     "taken as never downloaded.");
            }
        }
    }
    return state.lastUpdated;
}

void CrossPromotionState::SetLastUpdated(std::optional<engine::DateTime> stamp) {
    // Memory keeps the full time, while the stored text drops the seconds: 09:30:45 comes back as
    // 09:30 after a restart, and the list expires that much sooner.
    State().lastUpdated = stamp;
    if (!stamp) return;
    const std::string text = FormatStamp(*stamp);
    engine::Prefs().SetString(LAST_UPDATED_KEY, text);
    engine::Log::Info("Last updated: " + text);
}

OrvoGameArray CrossPromotionState::games() {
    ListState& state = State();
    const engine::PrefStore& store = engine::Prefs();
    const std::string body = store.GetString(JSON_STRING_KEY);
    const std::optional<engine::DateTime> stamp = lastUpdated();
    engine::Log::Info("Json:");
    engine::Log::Info(body);
    engine::Log::Info("Last updated: " + (stamp ? FormatStamp(*stamp) : std::string()));
    if (!stamp) return nullptr;
    // A stamp 30 hours old is 1.25 days and gives null; exactly one day still passes.
    if ((engine::DeviceTime().Now() - *stamp).TotalDays() > 1.0) return nullptr;
    // Parsed once: later calls hand out the list in memory. A text that does not parse leaves it
    // null and is tried again next time.
    if (!state.games && store.HasKey(JSON_STRING_KEY)) {
        if (auto parsed = OrvoGames::Parse(body)) state.games = parsed->games;
    }
    return state.games;
}

void CrossPromotionState::SetGames(OrvoGameArray list) { State().games = std::move(list); }

void CrossPromotionState::SuccesfullCall(const std::string& response) {
    engine::Log::Info("WWW Succes: " + response);
    // Checked before it is kept: a refused reply must not become tomorrow's cache.
    auto parsed = OrvoGames::Parse(response);
    // A refused reply leaves the old text, stamp and list in place and raises no event.
    if (!parsed) return;
    engine::Prefs().SetString(JSON_STRING_KEY, response);
    // Must precede the call to games below, which returns null without a fresh stamp.
    SetLastUpdated(engine::DeviceTime().Now());
    if (!parsed->games) return;
    State().games = std::move(parsed->games);
    if (!SuccessGamesEvent.Empty()) SuccessGamesEvent(games());
}

void CrossPromotionState::FailedCall(const std::string& error) {
    engine::Log::Info("WWW Error: " + error);
    if (!FailedGameEvent.Empty()) FailedGameEvent(error);
}
