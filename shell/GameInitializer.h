#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

namespace engine {
class SceneObject;
}

// What the game scene does when it comes up. A player who has not finished the first tutorial
// starts afresh: the store is wiped (the player's settings stay) and the first login stamped. One
// frame later, once per run, a player with every tutorial done gets the last room with the HUD and
// the music, and the day of the return is reported; a new player gets room 0 and the tutorial; and a
// player whose game cannot be saved is told so in the yes/no dialog.
class GameInitializer : public engine::Component {
public:
    // The player's own settings, which a fresh start keeps.
    static constexpr std::array<std::string_view, 4> KeptKeys{"MUSIC_LEVEL", "MUTED", "SAVED_LANGUAGE", "NOTIFLOCK"};
    static constexpr const char* FirstLoginKey = "FirstLogin";
    static constexpr const char* DaysReturnKey = "DaysReturn";
    // Return days past this one are not reported.
    static constexpr int LastReportedDay = 6;
    // Told once a run when the store could not open its file. Either answer plays on: the dialog is
    // also answered No when a window opens or the back key is pressed, and neither may end the game.
    static constexpr const char* NothingKeptQuestion =
        "This game cannot be saved on this computer: your progress is lost when you close it.";

    // The last one created.
    static inline engine::Ref<GameInitializer> instance;
    // The first-frame decision has run in this process.
    static inline bool GameOnPlay = false;

    // Where rooms are loaded.
    engine::Ref<engine::SceneObject> RoomTransform;
    int totalDaysInApp = 0;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;

    // A debug control of development runs: rebuilds a small saved game (rooms 0 and 1, a few
    // items, the first tutorial done). Outside a development run it does nothing.
    void SetCheckPointGardenOne();

    // Deletes every key but the player's settings; caches reset on the store's Wiped event.
    static void WipeStoreKeepingSettings();

private:
    engine::Sequence FirstFrame();
    void ReportReturnDay();
    static void TellWhenNothingIsKept();
};
