/*
 * Shared ground for the physics tests: a fixture with its own world, builders for circles and
 * boxes, and a journal of contacts. Ball and Block attach a ContactLog to what they build, and its
 * handlers all end in Note, which writes into the fixture's journal. A test builds objects,
 * advances with Steps and compares what Take returns.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ContactHandlers.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace test {

// Writes "<own object>:<event>:<other object>/<other body object>" into a shared journal; an
// optional reaction runs after the note.
class ContactLog : public engine::Component, public engine::ITriggerHandler, public engine::ICollisionHandler {
public:
    explicit ContactLog(std::vector<std::string>& journal) : journal(journal) {}
    void OnTriggerEnter(const engine::Contact& c) override { Note("trigger-enter", c); }
    void OnTriggerExit(const engine::Contact& c) override { Note("trigger-exit", c); }
    void OnCollisionEnter(const engine::Contact& c) override { Note("collision-enter", c); }
    void OnCollisionExit(const engine::Contact& c) override { Note("collision-exit", c); }

    // Called from inside the contact callback, with the note already in the journal, so a test can
    // change the scene in the middle of a contact and still see what led to it.
    std::function<void(const engine::Contact&)> react;

private:
    void Note(const char* what, const engine::Contact& c) {
        // The last two names differ when the other collider sits on a different object than the
        // body it belongs to.
        journal.push_back(object().name() + ":" + what + ":" + c.otherObject.name() + "/" + c.otherBodyObject.name());
        if (react) react(c);
    }
    std::vector<std::string>& journal;
};

// A world with physics and no gravity; one frame is exactly one fixed step.
class PhysicsScene : public ::testing::Test {
protected:
    // Layer names outlive a single test, so they are cleared here as well as in the destructor; a
    // test that names a layer cannot affect the next one.
    PhysicsScene() {
        engine::PhysicsLayers::Reset();
        physics.SetGravity({0, 0});
    }
    ~PhysicsScene() override { engine::PhysicsLayers::Reset(); }

    void Steps(int steps = 1) { tw.Step(steps, engine::kFixedStepTicks); }

    engine::PhysicsBody* Body(engine::SceneObject* o, engine::BodyType type) {
        auto* body = o->AddComponent<engine::PhysicsBody>();
        body->type = type;
        return body;
    }
    // A circle at `at`, with a body of `type` unless `bodiless`, logging its contacts.
    engine::SceneObject* Ball(const char* name, engine::Vec2 at, float radius = 0.5f,
                              std::optional<engine::BodyType> type = engine::BodyType::Dynamic, bool trigger = false) {
        // The component's fields are filled in right after it is added, before a step or query
        // reads them.
        engine::SceneObject* o = tw.Create(name);
        o->transform().SetPosition(at);
        if (type) Body(o, *type);
        auto* circle = o->AddComponent<engine::CircleCollider>();
        circle->radius = radius;
        circle->isTrigger = trigger;
        o->AddComponent<ContactLog>(journal);
        return o;
    }
    // Has no body of its own; a test that needs one adds it with Body. A `layer` other than the
    // default must be named through PhysicsLayers::SetName, or the collider is left out with a
    // warning.
    engine::SceneObject* Block(const char* name, engine::Vec2 at, engine::Vec2 size, bool trigger = false,
                               const char* layer = "Default") {
        engine::SceneObject* o = tw.Create(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        box->layer = layer;
        o->AddComponent<ContactLog>(journal);
        return o;
    }
    // Empties the journal as it returns it, so the next check sees only the contacts made since
    // this one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    // Declared before physics, which is built on its world and so has to be destroyed first.
    TestWorld tw;
    engine::PhysicsWorld physics{tw.world};
    std::vector<std::string> journal;
};

}  // namespace test
