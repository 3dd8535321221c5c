#pragma once

#include "engine/scene/Component.h"

// A step of the tutorial, and the tutorial's three progress flags. The flags are read from the store
// on every call, never cached: a wipe or a write anywhere is seen at once.
class TutorialStep : public engine::Component {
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
};
