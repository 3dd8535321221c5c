#include "app/PresentationDisplay.h"

#include "app/ScriptHooks.h"
#include "engine/platform/Input.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Presentation.h"

namespace app {

namespace {

engine::SceneObject* FindActive(engine::SceneObject& object, const std::string& name) {
    if (!object.activeInHierarchy()) return nullptr;
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (engine::SceneObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

// The first active object of that name, scene by scene, depth first.
engine::SceneObject* FindActive(engine::World& world, const std::string& name) {
    engine::SceneManager& scenes = world.scenes();
    for (std::size_t i = 0; i <= scenes.SceneCount(); ++i) {
        engine::Scene* scene = i < scenes.SceneCount() ? scenes.GetSceneAt(i) : &scenes.Persistent();
        if (!scene || !scene->activated()) continue;
        for (const auto& root : scene->roots()) {
            if (engine::SceneObject* found = FindActive(*root, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace

PresentationDisplay::PresentationDisplay(engine::Presentation* presentation) : presentation(presentation) {
    if (!presentation) return;
    ScriptHooks::InstallTap([](const std::string& name) -> ScriptHooks::Result {
        engine::World* world = engine::World::Current();
        engine::SceneObject* object = world ? FindActive(*world, name) : nullptr;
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
        screen = *point;
        return std::nullopt;
    });
    ScriptHooks::InstallKey([](const std::string& name) -> ScriptHooks::Result {
        const auto key = engine::Input::KeyFromName(name);
        if (!key) return "no key is named \"" + name + "\"";
        engine::Input::InjectKey(*key, true);
        engine::Input::InjectKey(*key, false);
        return std::nullopt;
    });
    ScriptHooks::InstallScreenshot([](const std::string& file) -> ScriptHooks::Result {
        if (!engine::ScreenCapture::SavePng(file)) return "the screenshot could not be written to " + file;
        return std::nullopt;
    });
}

PresentationDisplay::~PresentationDisplay() { ScriptHooks::Clear(); }

void PresentationDisplay::PumpEvents(engine::World&) {
    if (presentation) presentation->PumpEvents();
}

engine::Ticks PresentationDisplay::NextFrameTicks() {
    if (presentation && presentation->mode() == engine::DisplayMode::Window) return presentation->NextFrameTicks();
    return fakeClock.NextFrameTicks();
}

}  // namespace app
