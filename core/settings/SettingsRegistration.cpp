/*
 * Lets scene files create the three settings components by name, and lets animation hooks reach
 * the two language shortcuts. The strings are the lookup names, so they must match what the scenes
 * use.
 */
#include "core/settings/SettingsRegistration.h"

#include "core/settings/Settings.h"
#include "core/settings/Tab.h"
#include "core/settings/TabSelector.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterSettingsComponents() {
    engine::ComponentRegistry::Register<Settings>("Settings");
    engine::ComponentRegistry::Register<Tab>("Tab");
    engine::ComponentRegistry::Register<TabSelector>("TabSelector");
    engine::AnimationHooks::Register<Settings>("SetEnglish", &Settings::SetEnglish);
    engine::AnimationHooks::Register<Settings>("SetSpanish", &Settings::SetSpanish);
}
