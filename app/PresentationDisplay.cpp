/*
 * Connects the script's hooks and the frame loop to the engine's presentation. The constructor
 * installs hooks that look objects up by name when they are called and answer with an error text,
 * or with nullopt when the action worked; the destructor takes them away again. The frame loop
 * gets its events from the presentation, and its frame length from the window or, without one,
 * from the fixed headless clock.
 */
#include "app/PresentationDisplay.h"

#include <optional>
#include <vector>

#include "app/ScriptHooks.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Presentation.h"

namespace app {

namespace {

// An inactive object ends the search of its whole branch. A match is added before its children are
// searched, which gives the depth-first order the callers rely on for "the first".
void CollectActive(engine::SceneObject& object, const std::string& name, std::vector<engine::SceneObject*>& into) {
    if (!object.activeInHierarchy()) return;
    if (object.name() == name) into.push_back(&object);
    for (const auto& child : object.children()) CollectActive(*child, name, into);
}

// The active objects of that name, scene by scene, depth first.
std::vector<engine::SceneObject*> ActiveNamed(engine::World& world, const std::string& name) {
    std::vector<engine::SceneObject*> found;
    engine::SceneManager& scenes = world.scenes();
    // The loop goes one past the last index on purpose: with two scenes, rounds 0 and 1 take them
    // and round 2 takes the persistent scene, whose objects therefore come last.
    for (std::size_t i = 0; i <= scenes.SceneCount(); ++i) {
        engine::Scene* scene = i < scenes.SceneCount() ? scenes.GetSceneAt(i) : &scenes.Persistent();
        if (!scene || !scene->activated()) continue;
        for (const auto& root : scene->roots()) CollectActive(*root, name, found);
    }
    return found;
}

// Climbs from the hit object through its parents, so a hit on a button's label counts as a hit on
// the button. A null hit, nothing under the point, gives false.
bool IsWithin(const engine::SceneObject* hit, const engine::SceneObject& object) {
    for (; hit; hit = hit->parent()) {
        if (hit == &object) return true;
    }
    return false;
}

// A tap at the object's point reaches it: on the screen, and nothing drawn over it there.
bool Reachable(const engine::SceneObject& object) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::Camera* camera = engine::Camera::main();
    const std::optional<engine::Vec2> point = engine::EventSystem::ScreenPointOf(object);
    if (!events || !camera || !point) return false;
    // The far edges are outside: on a screen 1080 wide, x may be 0 but not 1080.
    if (point->x < 0 || point->y < 0 || point->x >= camera->pixelWidth() || point->y >= camera->pixelHeight()) return false;
    return IsWithin(events->RaycastAt(*point).object.Get(), object);
}

// Of several objects of one name (pooled coins) the first a tap reaches, else the first.
engine::SceneObject* TapTarget(engine::World& world, const std::string& name) {
    const std::vector<engine::SceneObject*> named = ActiveNamed(world, name);
    if (named.empty()) return nullptr;
    // The test only chooses between several objects; a single match is returned even when
    // something covers it. Of three coins with the first covered and the second clear, the second
    // is tapped.
    if (named.size() > 1) {
        for (engine::SceneObject* object : named) {
            if (Reachable(*object)) return object;
        }
    }
    return named.front();
}

// Takes the first match without the reach test, so for a shared name it may give another object
// than TapTarget does.
engine::SceneObject* FindActive(engine::World& world, const std::string& name) {
    const std::vector<engine::SceneObject*> named = ActiveNamed(world, name);
    return named.empty() ? nullptr : named.front();
}

}  // namespace

PresentationDisplay::PresentationDisplay(engine::Presentation* presentation) : presentation(presentation) {
    if (!presentation) return;
    ScriptHooks::InstallTap([](const std::string& name) -> ScriptHooks::Result {
        // The world is asked for at each call, so the hook holds no pointer that could outlive it.
        // With no world the answer is the same as for an unknown name.
        engine::World* world = engine::World::Current();
        engine::SceneObject* object = world ? TapTarget(*world, name) : nullptr;
        if (!object) return "no active object or interface element is named \"" + name + "\"";
        if (!engine::EventSystem::Tap(*object)) return "\"" + name + "\" has no point on the screen to tap";
        return std::nullopt;
    });
    ScriptHooks::InstallPointer([](engine::PointerPhase phase, engine::Vec2 screen) -> ScriptHooks::Result {
        engine::Input::InjectPointer(phase, screen);
        return std::nullopt;
    });
    ScriptHooks::InstallLocate([](const std::string& name, engine::Vec2& screen) -> ScriptHooks::Result {
        engine::World* world = engine::World::Current();
        engine::SceneObject* object = world ? FindActive(*world, name) : nullptr;
        if (!object) return "no active object or interface element is named \"" + name + "\"";
        const std::optional<engine::Vec2> point = engine::EventSystem::ScreenPointOf(*object);
        if (!point) return "\"" + name + "\" has no point on the screen";
        // The caller's point is written only on success; both errors above leave it as it was.
        screen = *point;
        return std::nullopt;
    });
    ScriptHooks::InstallKey([](const std::string& name) -> ScriptHooks::Result {
        const auto key = engine::Input::KeyFromName(name);
        if (!key) return "no key is named \"" + name + "\"";
        // Press and release go in together, so a script can strike a key but not hold it.
        engine::Input::InjectKey(*key, true);
        engine::Input::InjectKey(*key, false);
        return std::nullopt;
    });
    ScriptHooks::InstallScreenshot([](const std::string& file) -> ScriptHooks::Result {
        if (!engine::ScreenCapture::SavePng(file)) return "the screenshot could not be written to " + file;
        return std::nullopt;
    });
}

// The hooks belong to ScriptHooks, not to this object, and are cleared even when the constructor
// installed none.
PresentationDisplay::~PresentationDisplay() { ScriptHooks::Clear(); }

void PresentationDisplay::PumpEvents(engine::World&) {
    if (presentation) presentation->PumpEvents();
}

engine::Ticks PresentationDisplay::NextFrameTicks() {
    // Real time is used only with a window. Headless, or without a presentation, the fixed clock
    // makes a run's timing independent of the machine's speed.
    if (presentation && presentation->mode() == engine::DisplayMode::Window) return presentation->NextFrameTicks();
    return fakeClock.NextFrameTicks();
}

}  // namespace app
