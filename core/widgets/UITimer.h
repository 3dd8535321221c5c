#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/DateTime.h"
#include "engine/store/TimeSpan.h"
#include "engine/time/Sequence.h"

namespace engine {
class Label;
}

// Turns a label into a countdown to an end time on the trusted clock: hours, minutes and seconds
// of two digits each, redrawn every 0.4 s. Once the end has passed the label empties and
// TimerFinished runs, 0.4 to 0.8 s after the end. Idle until a caller injects an end time.
class UITimer : public engine::Component {
public:
    static constexpr float kRefresh = 0.4f;

    engine::Ref<engine::Label> Label;  // the label on this object when unset
    engine::DateTime EndTime;
    std::function<void()> TimerFinished;

    // Starts the count to Time, replacing any count under way.
    void InjectDate(engine::DateTime Time);
    // True once the clock is past EndTime (not at EndTime itself).
    bool OnTime() const;
    // Whole days never show: 1 day 2 h 3 min shows 02:03:00. A negative span leaves the label.
    void DrawTimeLeft(engine::TimeSpan spanLeft);
    static std::string FixSingleNumber(int ToFix);

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

private:
    engine::Sequence CountDown();

    engine::SequenceHandle CountDownNum;
};
