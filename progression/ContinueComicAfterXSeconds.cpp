/*
 * Waits waitSeconds after NextStepOnCall, then advances the comic by one step.
 */
#include "progression/ContinueComicAfterXSeconds.h"

#include "engine/assets/FieldBinder.h"
#include "engine/util/Log.h"
#include "progression/Comic.h"

void ContinueComicAfterXSeconds::Fields(engine::FieldBinder& f) {
    f("theComic", theComic);
    f("waitSeconds", waitSeconds);
}

void ContinueComicAfterXSeconds::NextStepOnCall() { StartSequence(Continue()); }

engine::Sequence ContinueComicAfterXSeconds::Continue() {
    co_await engine::Wait(waitSeconds);
    // Looked up after the wait, since the player may have closed and destroyed the comic
    // meanwhile.
    if (Comic* comic = theComic.Get()) {
        comic->NextStep();
    } else {
        engine::Log::Warning("ContinueComicAfterXSeconds: no comic to move on");
    }
}
