// mirthhoofs-notifier <data folder>
// Shows the game's scheduled notifications while the game is closed. Ends when nothing is left to
// show or the game runs again.
#include <chrono>
#include <filesystem>
#include <thread>

#include "app/GameIdentity.h"
#include "engine/assets/AssetRoots.h"
#include "engine/platform/FileLock.h"
#include "engine/platform/FreedesktopDisplay.h"
#include "engine/platform/NotificationHelper.h"
#include "engine/platform/NotificationSchedule.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path folder = argv[1];

    // One helper at a time: a second one leaves the work to the first.
    auto single = engine::FileLock::TryLock(engine::NotificationFiles(folder).helperLock);
    if (!single) return 0;

    engine::FreedesktopDisplay display(app::GameIdentity::kName,
                                       engine::AssetRoots::ForRunningProgram(app::GameIdentity::kFolder));
    engine::NotificationHelper helper(folder, display);
    for (;;) {
        const auto now = engine::DateTime::FromSystemTime(std::chrono::system_clock::now());
        const auto next = helper.Look(now);
        if (!next) return 0;
        std::this_thread::sleep_for(engine::NotificationHelper::SleepBefore(*next, now));
    }
}
