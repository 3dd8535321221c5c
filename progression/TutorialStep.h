#pragma once

#include <vector>

#include "engine/calls/SceneCall.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// A step of the tutorial (its progress flags are TutorialFlags).
//
// A step is inactive until it starts and inactive again once it ends; its start and end run calls
// the scene chooses (the same named methods buttons and animation events call), and its end starts
// the next step of the chain:
//   { "type": "TutorialStep", "NextStep": "#Tutorial/Second:TutorialStep",
//     "OnStepCalled": [ { "target": "#MainCanvas/Hand", "method": "..." } ] }
class TutorialStep : public engine::Component {
public:
    // Trips after this one are not reported by ReportTutorialItem.
    static constexpr int LastReportedTrip = 10;

    // Reports the trip count ("TravelTimes_" + count) during the first trips; the item is not read.
    static void ReportTutorialItem(int ItemID);

    std::vector<engine::SceneCall> OnStepCalled;
    std::vector<engine::SceneCall> OnEndCalled;
    engine::Ref<TutorialStep> NextStep;

    void Fields(engine::FieldBinder& f) override;

    // Runs the start calls, then activates the step.
    virtual void StartStep();
    // Runs the end calls, deactivates the step and starts the next one, through its own StartStep.
    virtual void EndStep();
};
