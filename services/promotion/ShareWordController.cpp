/*
 * Runs a daily exchange of team words whose state lives in the stored preferences. ShareIndex
 * picks the day's pack from the trusted clock; CanSpawn handles the change of day, drawing the
 * player's team, clearing the flags and setting the next date. EnterInput compares a typed word
 * with the pack and sets the flag of the team it belongs to. The change of day happens only inside
 * CanSpawn, which GetTodaysKey also calls; EnterInput works with the team and flags as stored.
 */
#include "services/promotion/ShareWordController.h"

#include "core/save/DateEvents.h"
#include "engine/platform/Settings.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"

namespace {

constexpr eTeams kTeams[] = {eTeams::red, eTeams::yellow, eTeams::blue, eTeams::vendrel};
// FlagKey uses the team's number as the index, so the names must stay in the order of the enum's
// values. They are also part of the stored keys: renaming one loses its saved flag.
constexpr const char* kTeamNames[] = {"red", "yellow", "blue", "vendrel"};
constexpr int kColourTeams = 3;

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths are what keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

engine::DateTime Now() { return engine::TrustedTime().Now(); }

engine::DateTime StartOfTomorrow() { return Now().LocalTomorrowAt(0); }

}  // namespace

// Day zero of the rotation: moving it changes which pack belongs to each day.
engine::DateTime ShareWordController::FirstShareTime() { return engine::DateTime::FromLocal({2018, 2, 13}); }

std::vector<CodesPack> ShareWordController::codePacks() {
    const auto* settings = engine::Services::Get<engine::Settings>();
    const engine::ShareWordPacks words = settings ? settings->shareWords : engine::Settings{}.shareWords;
    std::vector<CodesPack> packs;
    for (const auto& pack : words) packs.emplace_back(std::vector<std::string>(pack.begin(), pack.end()));
    return packs;
}

std::string ShareWordController::FlagKey(eTeams team) {
    return std::string(FlagPrefix) + kTeamNames[static_cast<int>(team)];
}

eTeams ShareWordController::CurrentTeam() { return static_cast<eTeams>(engine::Prefs().GetInt(ShareTeam)); }

int ShareWordController::ShareIndex() {
    // The cast drops the part of a day, so the index changes once every 24 hours counted from
    // FirstShareTime. At least one pack is needed, as the count is the divisor below.
    const auto days = static_cast<long long>((Now() - FirstShareTime()).TotalDays());
    const auto count = static_cast<long long>(codePacks().size());
    // A clock before the first day counts from the end, so it still names a pack.
    return static_cast<int>(((days % count) + count) % count);
}

bool ShareWordController::CanSpawn() {
    engine::PrefStore& store = engine::Prefs();
    // On the first call no date is stored: the player gets no team (-1) and the first draw waits
    // until tomorrow, since the new date lies ahead of the check below.
    if (DateEvents::GetDate(NextShareKey).IsMinValue()) {
        store.SetInt(ShareTeam, -1);
        DateEvents::UpdateDatePair(NextShareKey, StartOfTomorrow());
    }
    if (DateEvents::GetDate(NextShareKey) < Now()) {
        store.SetInt(ShareTeam, engine::Random::Range(0, kColourTeams));
        store.SetInt(SpawnShareCatKey, 1);
        ClearSavedInputKe4ys();
        // The next date is counted from now, not from the old date, so several missed days lead to
        // a single draw.
        DateEvents::UpdateDatePair(NextShareKey, StartOfTomorrow());
    }
    // Tests that the key exists, not its value, so setting it to 0 would not stop the spawning.
    return store.HasKey(SpawnShareCatKey);
}

std::string ShareWordController::GetTodaysKey() {
    if (!CanSpawn()) return "";
    return codePacks()[ShareIndex()].Codes[static_cast<int>(eTeams::red)];
}

void ShareWordController::EnterInput(std::string_view Input) {
    // The words are copied because codePacks returns a temporary that is gone after this
    // statement. The pack needs a word at the position of each team.
    const std::vector<std::string> words = codePacks()[ShareIndex()].Codes;
    const int ownTeam = engine::Prefs().GetInt(ShareTeam);
    for (eTeams team : kTeams) {
        const int position = static_cast<int>(team);
        // The player's own word is skipped and ends as a failure, unless another team has the same
        // word. With a team of -1 no word is skipped.
        if (position == ownTeam || !EqualIgnoringCase(Input, words[position])) continue;
        if (engine::Prefs().GetInt(FlagKey(team)) == 0) {
            CodeSucceess(team);
        } else {
            CodeRepeated(team);
            CodeFailed();
        }
        // The first matching team ends the search, so one input marks at most one team.
        return;
    }
    CodeFailed();
}

void ShareWordController::ClearSavedInputKe4ys() {
    for (eTeams team : kTeams) engine::Prefs().SetInt(FlagKey(team), 0);
}

void ShareWordController::CodeSucceess(eTeams team) { engine::Prefs().SetInt(FlagKey(team), 1); }

void ShareWordController::CodeRepeated(eTeams team) { engine::Prefs().SetInt(FlagKey(team), 1); }

void ShareWordController::CodeFailed() { engine::Log::Info(":<"); }
