#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/DateTime.h"

// The share teams; a word's place in its pack is its team's number. `vendrel` is the maker's.
enum class eTeams { red = 0, yellow = 1, blue = 2, vendrel = 3 };

// One day's words, one per share team, in team order.
struct CodesPack {
    std::vector<std::string> Codes;
    explicit CodesPack(std::vector<std::string> codes) : Codes(std::move(codes)) {}
};

// The daily word exchange between share teams: each day one pack of words is current and the
// player is drawn into one of the three colour teams; entering another team's word of the day
// sets that team's flag. The packs come from the settings.
class ShareWordController {
public:
    static constexpr const char* ShareTeam = "LASTSHARETEAM";
    static constexpr const char* NextShareKey = "NEXTSHAREKEY";
    static constexpr const char* SpawnShareCatKey = "SpawnShareCat";
    static constexpr const char* FlagPrefix = "SHAREKEYS_";

    // 13 February 2018, local midnight: day 0 of the packs.
    static engine::DateTime FirstShareTime();
    static std::vector<CodesPack> codePacks();

    // The stored team; red when none is stored.
    static eTeams CurrentTeam();
    // The pack of the day by the trusted clock, counting whole days from FirstShareTime.
    static int ShareIndex();
    // Runs the daily refresh when due, then tells whether a refresh ever happened.
    static bool CanSpawn();
    // The red word of the day once a refresh happened; empty before.
    static std::string GetTodaysKey();
    static void EnterInput(std::string_view Input);

    static void ClearSavedInputKe4ys();
    static void CodeSucceess(eTeams team);
    static void CodeRepeated(eTeams team);
    static void CodeFailed();

    static std::string FlagKey(eTeams team);
};
