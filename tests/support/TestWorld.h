/*
 * Gives scene tests a small engine world and a component that journals the hooks it receives.
 * TestWorld loads one scene, creates objects in it and advances frames by a fixed step. Recorder
 * appends to a list owned by the test, so several recorders can share it and the order of hooks
 * across objects can be compared.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"

namespace test {

inline constexpr engine::Ticks kFrameTicks = 16'667;  // a 60 Hz frame

// A world with one activated, empty scene; frames step at 60 Hz.
class TestWorld {
public:
    TestWorld() {
        // Registered under the number that is loaded next; the callback adds nothing, so the scene
        // starts empty.
        world.scenes().Register(0, "Test", [](engine::Scene&) { return true; });
        scene = world.scenes().LoadScene(0);
    }
    // Passes the same ticks for each frame: Step(3) advances by 3 x 16'667 = 50'001.
    void Step(int frames = 1, engine::Ticks ticks = kFrameTicks) {
        for (int i = 0; i < frames; ++i) world.StepFrame(ticks);
    }
    engine::SceneObject* Create(std::string name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = scene->CreateObject(std::move(name));
        if (parent) object->SetParent(parent, false);
        return object;
    }

    engine::World world;
    engine::Scene* scene = nullptr;
};

// Writes "<tag>:<hook>" into a shared journal for every hook the engine calls.
class Recorder : public engine::Component {
public:
    // Keeps a reference to the journal, so the list must outlive the component and its last hooks.
    Recorder(std::vector<std::string>& journal, std::string tag) : journal(journal), tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { if (recordSteps) Note("FixedUpdate"); }
    void Update() override { if (recordSteps) Note("Update"); }
    void LateUpdate() override { if (recordSteps) Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    // While false, the three per-frame hooks stay out of the journal, so stepping does not bury
    // the others.
    bool recordSteps = false;

private:
    void Note(const char* hook) { journal.push_back(tag + ":" + hook); }
    std::vector<std::string>& journal;
    std::string tag;
};

}  // namespace test
