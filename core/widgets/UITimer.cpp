/*
 * Counts down to EndTime in a sequence. InjectDate stores the time and replaces the running
 * CountDown, which redraws the label at each refresh until the time left is negative, then clears
 * the label and reports the end. A count needs a label, so Awake looks for one when none is bound.
 */
#include "core/widgets/UITimer.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

void UITimer::Fields(engine::FieldBinder& f) { f("Label", Label); }

void UITimer::Awake() {
    if (!Label) Label = engine::RefTo(object().GetComponent<engine::Label>());
}

void UITimer::InjectDate(engine::DateTime Time) {
    EndTime = Time;
    // Stopped before the label test, so an earlier count ends even when no new one can start.
    StopSequence(CountDownNum);
    if (!Label) {
        engine::Log::Warning("UITimer: '" + object().name() + "' has no label; the countdown does not run");
        return;
    }
    CountDownNum = StartSequence(CountDown());
}

bool UITimer::OnTime() const { return engine::TrustedTime().Now() > EndTime; }

engine::Sequence UITimer::CountDown() {
    while (true) {
        const engine::TimeSpan left = EndTime - engine::TrustedTime().Now();
        DrawTimeLeft(left);
        co_await engine::Wait(kRefresh);
        // The span was measured before the wait, so an end passed meanwhile is seen only on the
        // next round.
        if (left.TotalMicroseconds() < 0) break;
    }
    if (engine::Label* label = Label.Get()) label->SetText("");
    // The callback is optional; calling an empty std::function would throw.
    if (TimerFinished) TimerFinished();
}

void UITimer::DrawTimeLeft(engine::TimeSpan spanLeft) {
    engine::Label* label = Label.Get();
    if (!label || spanLeft.TotalMicroseconds() < 0) return;
    label->SetText(FixSingleNumber(spanLeft.Hours()) + ":" + FixSingleNumber(spanLeft.Minutes()) + ":" +
                   FixSingleNumber(spanLeft.Seconds()));
}

std::string UITimer::FixSingleNumber(int ToFix) {
    // 5 becomes "05", while 12 and negative numbers get no zero.
    return (ToFix <= 9 && ToFix >= 0 ? "0" : "") + std::to_string(ToFix);
}
