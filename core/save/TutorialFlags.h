#pragma once

// The tutorial's three progress flags, which every part of the game reads. They are read from the
// store on every call, never cached: a wipe or a write anywhere is seen at once.
class TutorialFlags {
public:
    static constexpr const char* FirstFlagKey = "Tutorial_Finished_Shed";
    static constexpr const char* SecondFlagKey = "Tutorial_Finished_Garden";
    static constexpr const char* ThirdFlagKey = "Tutorial_Finished_Lobby";

    static bool IsFirstTutorialFinished();
    static bool IsSecondTutorialFinished();
    static bool IsThirdTutorialFinsihed();
    // All three flags set; they are read first to third.
    static bool TutorialFinished();

    static void FinishTutorial();
    static void FinishSecondTutorial();
    static void FinishThirdTutorial();
    // All three at once, saved together: a kill never leaves the first set alone, the state in
    // which the start loads no room.
    static void FinishAll();
};
