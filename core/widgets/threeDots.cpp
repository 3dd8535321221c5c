/*
 * Derives the number of dots from game time rather than from a counter, and writes to the label
 * only when that number changes. Start finds the label or disables the component.
 */
#include "core/widgets/threeDots.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

void threeDots::Fields(engine::FieldBinder& f) { f("txt", txt); }

void threeDots::Start() {
    if (!txt) txt = engine::RefTo(object().GetComponent<engine::Label>());
    if (txt) return;
    engine::Log::Warning("threeDots on \"" + object().name() + "\" has no label");
    SetEnabled(false);
}

void threeDots::Update() {
    // At 1.2 s, 2.4 is cut to 2, phase 2, three dots; at 1.5 s, 3 gives phase 0, one dot.
    const int phase = static_cast<int>(2 * engine::Time::time()) % 3;
    if (phase == last || !txt) return;
    last = phase;
    std::string dots;
    for (int i = 0; i <= phase; ++i) dots += ". ";
    txt->SetText(dots);
}
