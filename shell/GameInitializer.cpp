/*
 * Prepares the saved game and starts play when the game scene comes up. Awake runs first and,
 * while the first tutorial is unfinished, wipes the store and stamps the login date; Start then
 * launches FirstFrame, which waits a frame and chooses what to load from the tutorial flags. The
 * static GameOnPlay is shared by all instances, so that choice is made once until a static reset
 * clears it. Store rewrites go through a PrefTransaction, so that the deletion and the new values
 * are committed together.
 */
#include "shell/GameInitializer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/popups/GenericConfirmation.h"
#include "core/save/TutorialFlags.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/RunOptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/TrustedClock.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "pets/KittyShuffle.h"
#include "progression/TutorialCheck.h"
#include "rooms/RoomController.h"
#include "shell/CanvasManager.h"

namespace {

using FixedIntKeys = OrvoSaveNames::FixedIntKeys;
using MixedKeys = OrvoSaveNames::MixedKeys;

// Writes a value back under its own type. std::get throws for anything but a string here, so a new
// alternative in PrefValue needs its own branch.
void Restore(engine::PrefStore& prefs, std::string_view key, const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        prefs.SetInt(key, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        prefs.SetFloat(key, *f);
    } else {
        prefs.SetString(key, std::get<std::string>(value));
    }
}

}  // namespace

void GameInitializer::Fields(engine::FieldBinder& f) { f("RoomTransform", RoomTransform); }

void GameInitializer::Awake() {
    // A fresh process reads the first frame anew.
    static const bool resetRegistered = [] {
        // The static initialiser runs once per process, so the reset hook is not added again with
        // each new GameInitializer.
        engine::StaticState::OnReset([] {
            GameOnPlay = false;
            instance.Reset();
        });
        return true;
    }();
    (void)resetRegistered;
    instance = self<GameInitializer>();
    if (TutorialFlags::IsFirstTutorialFinished()) return;
    WipeStoreKeepingSettings();
    // Stamped after the wipe, which would delete it: FirstLogin is not among KeptKeys.
    DateEvents::UpdateDatePair(FirstLoginKey, engine::TrustedTime().Now());
}

void GameInitializer::Start() { StartSequence(FirstFrame()); }

void GameInitializer::WipeStoreKeepingSettings() {
    engine::PrefStore& prefs = engine::Prefs();
    std::vector<std::pair<std::string_view, engine::PrefValue>> kept;
    for (std::string_view key : KeptKeys) {
        // A setting that is not stored is skipped, so it stays absent after the wipe.
        if (auto value = prefs.Value(key)) kept.emplace_back(key, std::move(*value));
    }
    // The settings come back in the same commit as the wipe: a kill in between loses nothing.
    engine::PrefTransaction wipe(prefs);
    prefs.DeleteAll();
    for (const auto& [key, value] : kept) Restore(prefs, key, value);
    wipe.Commit();
}

engine::Sequence GameInitializer::FirstFrame() {
    co_await engine::NextFrame();
    // A second GameInitializer in the same run stops here and loads no room.
    if (GameOnPlay) co_return;
    GameOnPlay = true;
    if (TutorialFlags::TutorialFinished()) {
        if (CanvasManager::instance) {
            CanvasManager::instance->EnableUpperGroup();
        } else {
            engine::Log::Warning("GameInitializer: no main canvas; the HUD stays as it is");
        }
        RoomController::LoadRoom(RoomController::LastRoom(), RoomTransform.Get());
        if (SoundManager::instance) {
            SoundManager::instance->PlayMusic();
        } else {
            engine::Log::Warning("GameInitializer: no sound manager; the music does not start");
        }
        ReportReturnDay();
    } else if (!TutorialFlags::IsFirstTutorialFinished()) {
        RoomController::LoadRoom(0, RoomTransform.Get());
        if (TutorialCheck::instance) {
            TutorialCheck::instance->CheckTutorial();
        } else {
            engine::Log::Warning("GameInitializer: no tutorial check; the first tutorial does not start");
        }
    }
    TellWhenNothingIsKept();
}

void GameInitializer::TellWhenNothingIsKept() {
    if (!engine::Prefs().PlaysFromMemory()) return;
    GenericConfirmation* dialog = GenericConfirmation::instance.Get();
    if (!dialog) {
        engine::Log::Warning("GameInitializer: no yes/no dialog to tell that the game is not saved");
        return;
    }
    dialog->Ask(NothingKeptQuestion, {}, {});
}

void GameInitializer::ReportReturnDay() {
    // A missing stamp starts the count now, which makes days 0.
    if (DateEvents::GetDate(FirstLoginKey) == engine::DateTime::MinValue()) {
        DateEvents::UpdateDatePair(FirstLoginKey, engine::TrustedTime().Now());
    }
    const engine::DateTime now = engine::TrustedTime().Now();
    const int days = (now - DateEvents::GetDate(FirstLoginKey)).Days();
    // Set before the early return below, so the count is current even on days that are not
    // reported.
    totalDaysInApp = days;
    engine::PrefStore& prefs = engine::Prefs();
    // Only a day beyond the last stored one, and up to 6, is reported: with 2 stored, day 4 is
    // saved and sent as BackAtDay_4, a second start that day stops here, and day 7 is dropped.
    if (days <= prefs.GetInt(DaysReturnKey) || days > LastReportedDay) return;
    prefs.SetInt(DaysReturnKey, days);
    engine::Analytics::Event("BackAtDay_" + std::to_string(days));
}

void GameInitializer::SetCheckPointGardenOne() {
    if (!engine::DevMode()) {
        engine::Log::Warning("GameInitializer: the checkpoint is a development tool; nothing was changed");
        return;
    }
    engine::PrefStore& prefs = engine::Prefs();
    int cat = 0;
    // Must come before DeleteAll, which removes the pets' keys. The loop stops at the lowest
    // match: with 4 and 9 stored, cat is 4; with none it stays 0 and the pet part below is
    // skipped.
    for (int c = 1; c <= 29 && cat == 0; ++c) {
        if (OrvoSave::HasFixedInt(FixedIntKeys::Cat_, c)) cat = c;
    }
    engine::PrefTransaction checkpoint(prefs);
    prefs.DeleteAll();
    OrvoSave::SetFixedInt(FixedIntKeys::Room_, 0, 1);
    OrvoSave::SetFixedInt(FixedIntKeys::Room_, 1, 1);
    if (cat != 0) {
        KittyShuffle::SetCatAtRoom(0, 0, 0);
        KittyShuffle::SetCatAtRoom(cat, 1, 2);
        OrvoSave::SetFixedInt(FixedIntKeys::Cat_, cat, 1);
        prefs.SetInt("CatBox_0", 1);
    }
    for (int item : {0, 1, 5, 6}) OrvoSave::SetPairedIntValue(MixedKeys::RoomItem, item, 0, 1);
    prefs.SetInt(TutorialFlags::FirstFlagKey, 1);
    if (!checkpoint.Commit()) {
        engine::Log::Error("GameInitializer: the checkpoint could not be kept; the saved game stands as it was");
        // The walking pets' places were read from the writes that were lost.
        KittyShuffle::UpdateData();
    }
}
