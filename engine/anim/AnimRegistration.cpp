/*
 * Makes the animation components known by name and teaches Resources to load animator controllers
 * from their files.
 */
#include "engine/anim/AnimRegistration.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
    Resources::RegisterType<AnimatorController>({".controller.json"}, [](const ResourceFile& file) {
        auto text = file.ReadText();
        // Without text the loader returns null and Parse is not called.
        return text ? AnimatorController::Parse(*text, file.path) : nullptr;
    });
}

}  // namespace engine
