/*
 * Pins down the order in which component hooks run, from creation through the frame steps to
 * destruction. Recorder components write "name:hook" lines into a shared journal, and the tests
 * compare it with the expected list after stepping the world. Per-frame hooks are logged only
 * while recordSteps is set; creation, Start and destruction hooks are logged regardless. Clearing
 * the journal between phases keeps an expected list down to one phase.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

using test::Recorder;
using Journal = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
protected:
    test::TestWorld t;
    Journal journal;
};

TEST_F(LifecycleTest, AttachedTreeRunsEveryCreationHookInFileOrderBeforeAnyStart) {
    // A detached object belongs to no scene, so adding components and children runs no hooks until
    // AddRoot.
    auto root = engine::SceneObject::CreateDetached("Root");
    root->AddComponent<Recorder>(journal, "A");
    auto child = engine::SceneObject::CreateDetached("Child");
    child->AddComponent<Recorder>(journal, "B");
    child->SetParent(root.get(), false);
    root->AddComponent<Recorder>(journal, "C");
    EXPECT_TRUE(journal.empty()) << "a detached tree is not alive yet";

    t.scene->AddRoot(root);
    // An object's own components come before those of its children: C precedes B although it was
    // added after the child was attached. Awake and OnEnable run as a pair for one component
    // before the next gets its turn.
    EXPECT_EQ(journal, (Journal{"A:Awake", "A:OnEnable", "C:Awake", "C:OnEnable", "B:Awake", "B:OnEnable"}));

    journal.clear();
    for (auto* r : root->GetComponentsInChildren<Recorder>()) r->recordSteps = true;
    t.Step(1, 20'000);  // exactly one fixed step
    // Each stage passes over the whole tree before the next begins, so no update hook runs before
    // every Start is done.
    EXPECT_EQ(journal, (Journal{"A:Start", "C:Start", "B:Start", "A:FixedUpdate", "C:FixedUpdate", "B:FixedUpdate",
                                "A:Update", "C:Update", "B:Update", "A:LateUpdate", "C:LateUpdate", "B:LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndOnlyAwokenComponentsGetDestroyHooks) {
    auto* sleeper = t.Create("Sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>(journal, "S");
    auto* never = t.Create("Never");
    never->SetActive(false);
    never->AddComponent<Recorder>(journal, "N");
    t.Step();
    EXPECT_TRUE(journal.empty());

    sleeper->SetActive(true);
    t.Step();
    EXPECT_EQ(journal, (Journal{"S:Awake", "S:OnEnable", "S:Start"}));

    journal.clear();
    engine::Destroy(sleeper);
    engine::Destroy(never);
    t.Step();
    // "N" is absent: its object was never active, so it had no Awake and gets no OnDisable or
    // OnDestroy either.
    EXPECT_EQ(journal, (Journal{"S:OnDisable", "S:OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesItWithoutASecondStart) {
    auto* parent = t.Create("Parent");
    parent->AddComponent<Recorder>(journal, "P");
    auto* child = t.Create("Child", parent);
    child->AddComponent<Recorder>(journal, "C");
    auto* off = t.Create("Off", parent);
    // Switched off by itself, so bringing the parent back must not enable it; no "O" line may
    // appear.
    off->SetActive(false);
    off->AddComponent<Recorder>(journal, "O");
    t.Step();
    journal.clear();

    parent->SetActive(false);
    // The child's own flag stays true; only the combined state turns false with the parent. That
    // is how reactivation knows what to bring back.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    t.Step();
    EXPECT_EQ(journal, (Journal{"P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentMissesFrameHooksButKeepsItsObjectActive) {
    auto* object = t.Create("Object");
    auto* recorder = object->AddComponent<Recorder>(journal, "R");
    recorder->recordSteps = true;
    t.Step();
    journal.clear();

    recorder->SetEnabled(false);
    // Long enough for a fixed step, so a hook that still reached the disabled component would
    // leave a line.
    t.Step(1, 20'000);
    recorder->SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"R:OnDisable", "R:OnEnable"}));
    EXPECT_TRUE(recorder->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameThenHandlesReadNone) {
    struct Destroyer : engine::Component {
        engine::Ref<engine::SceneObject> victim;
        bool victimSeenLate = false;
        // Only marks the victim. The object still exists in the late hooks of the same frame and
        // is gone before the render stage.
        void Update() override { engine::Destroy(victim.Get()); }
        void LateUpdate() override { victimSeenLate = static_cast<bool>(victim); }
    };
    auto* victim = t.Create("Victim");
    victim->AddComponent<Recorder>(journal, "V");
    t.Create("Child", victim);
    auto* destroyer = t.Create("Destroyer")->AddComponent<Destroyer>();
    destroyer->victim = victim->ref();
    engine::Ref<engine::SceneObject> handle = victim->ref();
    engine::Ref<Recorder> componentHandle = victim->GetComponent<Recorder>()->self<Recorder>();

    // Starts as true, so the check below also fails if the render stage never calls the handler.
    bool seenAtRender = true;
    // The connection has to be held in a variable, otherwise the handler would be cut off before
    // the step.
    auto renderCheck = t.world.stages.render.Connect([&] { seenAtRender = static_cast<bool>(handle); });
    t.Step();

    EXPECT_TRUE(destroyer->victimSeenLate) << "still there for the late hooks";
    EXPECT_FALSE(seenAtRender) << "gone before rendering";
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(t.scene->Find("Victim"), nullptr);
    EXPECT_EQ(journal.back(), "V:OnDestroy");
}

TEST_F(LifecycleTest, ObjectDestroyedDuringTheDestructionPassGoesAtTheNextFrame) {
    struct ChainDestroy : engine::Component {
        engine::Ref<engine::SceneObject> next;
        // Runs while the destruction pass is already working on the first object. The second one
        // is left for the next frame's pass, so it survives the first step and goes in the second.
        void OnDestroy() override { engine::Destroy(next.Get()); }
    };
    auto* first = t.Create("First");
    auto* second = t.Create("Second");
    first->AddComponent<ChainDestroy>()->next = second->ref();
    engine::Ref<engine::SceneObject> secondHandle = second->ref();
    engine::Destroy(first);
    t.Step();
    EXPECT_TRUE(secondHandle);
    t.Step();
    EXPECT_FALSE(secondHandle);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
    auto* object = t.Create("Object");
    auto* recorder = object->AddComponent<Recorder>(journal, "R");
    t.Step();
    engine::Destroy(recorder);
    // Destroying a component is put off in the same way: it can still be found until the frame has
    // run.
    EXPECT_NE(object->GetComponent<Recorder>(), nullptr);
    t.Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(t.scene->Find("Object"), nullptr);
}

TEST_F(LifecycleTest, PauseResumeAndQuitReachRunningComponents) {
    t.Create("A")->AddComponent<Recorder>(journal, "A");
    auto* off = t.Create("Off");
    off->SetActive(false);
    off->AddComponent<Recorder>(journal, "Off");
    t.Step();
    journal.clear();
    t.world.Pause(true);
    t.world.Pause(false);
    t.world.Quit();
    // The inactive object's recorder hears nothing. Quit also takes the components down at once,
    // with OnDisable and OnDestroy and no further step.
    EXPECT_EQ(journal, (Journal{"A:Pause", "A:Resume", "A:Quit", "A:OnDisable", "A:OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdateOnTheNextFrame) {
    struct Spawner : engine::Component {
        Journal* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this guard every frame would add another recorder.
            if (spawned) return;
            spawned = true;
            auto* r = object().AddComponent<Recorder>(*journal, "New");
            // Set straight away, so that a late hook wrongly reaching the newcomer in this same
            // frame would be recorded.
            r->recordSteps = true;
        }
    };
    t.Create("Host")->AddComponent<Spawner>()->journal = &journal;
    t.Step();
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame and then
    // comes before the first Update.
    EXPECT_EQ(journal, (Journal{"New:Awake", "New:OnEnable"}));
    journal.clear();
    t.Step(1, 1);  // too short for a fixed step
    EXPECT_EQ(journal, (Journal{"New:Start", "New:Update", "New:LateUpdate"}));
}
