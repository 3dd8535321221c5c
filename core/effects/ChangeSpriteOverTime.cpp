/*
 * Puts the cycle's current picture on a list of interface images and on an optional room sprite,
 * all in step.
 */
#include "core/effects/ChangeSpriteOverTime.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void ChangeSpriteOverTime::Fields(engine::FieldBinder& f) {
    f("img", img);
    f("spInGame", spInGame);
    f("sprites", sprites);
    BindCycleFields(f);
}

void ChangeSpriteOverTime::Start() {
    if (!sprites.empty()) return;
    engine::Log::Warning("ChangeSpriteOverTime on " + object().name() + ": no sprites to show; it stays still");
    SetEnabled(false);
}

void ChangeSpriteOverTime::Update() {
    if (sprites.empty()) return;
    // Pictures are assigned only when the cycle steps, not every frame. The step number is wrapped
    // to the list, and empty image entries are skipped, so one lost reference does not stop the
    // others.
    Advance([this](int step) {
        const auto& sprite = sprites[static_cast<std::size_t>(WrapIndex(step, static_cast<int>(sprites.size())))];
        for (const auto& image : img) {
            if (image) image->sprite = sprite;
        }
        if (spInGame) spInGame->sprite = sprite;
    });
}
