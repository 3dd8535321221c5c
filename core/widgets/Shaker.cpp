/*
 * Moves an element to a random point around the place it had in Awake.
 */
#include "core/widgets/Shaker.h"

#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

namespace {
constexpr float kShakeReach = 5;
}

void Shaker::Awake() {
    rTransform = engine::RefTo(object().GetComponent<engine::RectTransform>());
    if (!rTransform) engine::Log::Warning("Shaker on " + object().name() + ": not an interface element, it stays still");
    OriginalPosition = object().transform().localPosition();
}

void Shaker::Shake() {
    if (!rTransform) return;
    // Measured from the stored place, not the current one, so repeated knocks do not add up and
    // carry the element away.
    object().transform().SetLocalPosition(OriginalPosition + engine::Random::InsideUnitCircle() * kShakeReach);
}
