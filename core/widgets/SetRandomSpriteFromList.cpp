/*
 * Picks one picture from a list at random in Awake and puts it on the object's sprite renderer.
 */
#include "core/widgets/SetRandomSpriteFromList.h"

#include "engine/assets/FieldBinder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"

void SetRandomSpriteFromList::Fields(engine::FieldBinder& f) { f("spList", spList); }

void SetRandomSpriteFromList::Awake() {
    auto* renderer = object().GetComponent<engine::SpriteRenderer>();
    // An empty list has to be turned away here, as there would be no entry to index below.
    if (!renderer || spList.empty()) {
        engine::Log::Warning("SetRandomSpriteFromList on " + object().name() + ": " +
                             (renderer ? "no spList" : "no sprite") + " to pick for");
        return;
    }
    // Relies on Range leaving out its upper bound: three pictures need an index from 0 to 2.
    renderer->sprite = spList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(spList.size())))];
}
