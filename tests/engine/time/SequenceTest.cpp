/*
 * Runs small coroutines on components of a test world and checks when they resume, stop and clean
 * up. StartSequence runs a body at once up to its first wait; after that t.Step carries it on
 * frame by frame, and the returned handle can stop it or tell whether it still runs. The
 * coroutines report through pointers to the tests' own flags, counters and journals, which must
 * therefore outlive them. Guard makes visible the moment a coroutine's locals are destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/time/Time.h"
#include "support/TestWorld.h"

namespace {

using Journal = std::vector<std::string>;

struct Runner : engine::Component {
    // Stays null unless a test wants fixed steps in its journal.
    Journal* journal = nullptr;
    void FixedUpdate() override {
        if (journal) journal->push_back("FixedUpdate");
    }
};

// The wait is taken by value because the coroutine's frame keeps its own copy; a reference to the
// caller's temporary would dangle once StartSequence returns.
engine::Sequence WaitThenMark(engine::detail::TimedAwaiter wait, bool* done) {
    co_await wait;
    *done = true;
}

engine::Sequence Note(Journal* journal, std::string text, engine::detail::TimedAwaiter wait) {
    journal->push_back(text + " before");
    co_await wait;
    journal->push_back(text + " after");
}

struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
};

// Ticks becomes 1 at the start and grows by one at each resume, so it reads 1 + the frames run.
// The loop has no exit, so the guard's flag is set only when the sequence is stopped and its frame
// destroyed.
engine::Sequence Forever(bool* cleanedUp, int* ticks) {
    Guard guard{cleanedUp};
    while (true) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

class SequenceTest : public ::testing::Test {
protected:
    Runner* NewRunner(const char* name = "Runner") { return t.Create(name)->AddComponent<Runner>(); }
    // Steps before it looks, so the smallest answer is 1; -1 means the flag was still false after
    // the limit. The flag is a reference so that each check sees the coroutine's latest write.
    int FramesUntil(const bool& flag, int limit = 200) {
        for (int frames = 1; frames <= limit; ++frames) {
            t.Step();
            if (flag) return frames;
        }
        return -1;
    }
    // As a fixture member the world outlives the locals of a test body. A sequence left running
    // there would clean up through pointers to locals that are gone.
    test::TestWorld t;
};

TEST_F(SequenceTest, GameTimeWaitsEndAtTheFirstFrameThatReachesTheirTime) {
    // Frame ends fall at multiples of 16,667 us: 0.0167 s is 16,700 us and just misses the first,
    // while 0.1 s is reached by the sixth at 100,002.
    struct Case {
        float seconds;
        int frames;  // 60 Hz frames of 16,667 us
    } cases[] = {{0.0f, 1}, {0.01f, 1}, {0.0167f, 2}, {0.02f, 2}, {0.1f, 6}, {0.5f, 30}, {1.0f, 60}};
    for (const Case& c : cases) {
        bool done = false;
        NewRunner()->StartSequence(WaitThenMark(engine::Wait(c.seconds), &done));
        // Even a wait of zero seconds suspends, so nothing is done before the first step.
        EXPECT_FALSE(done);
        EXPECT_EQ(FramesUntil(done), c.frames) << "Wait(" << c.seconds << ")";
    }
}

TEST_F(SequenceTest, GameTimeStopsAtScaleZeroWhileRealTimeGoesOn) {
    bool game = false, real = false;
    auto* runner = NewRunner();
    runner->StartSequence(WaitThenMark(engine::Wait(0.1f), &game));
    runner->StartSequence(WaitThenMark(engine::WaitReal(0.1f), &real));
    engine::Time::SetTimeScale(0);
    t.Step(10);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    engine::Time::SetTimeScale(1);
    // The ten frozen frames added no game time, so the wait still needs its full six frames.
    t.Step(6);
    EXPECT_TRUE(game);
}

TEST_F(SequenceTest, EachWaitResumesAtItsPointOfTheFrame) {
    Journal journal;
    auto* runner = NewRunner();
    runner->journal = &journal;
    auto physics = t.world.stages.physics.Connect([&] { journal.push_back("physics"); });
    auto render = t.world.stages.render.Connect([&] { journal.push_back("render"); });
    auto present = t.world.stages.present.Connect([&] { journal.push_back("present"); });
    // This frame's 16,667 us are too short for a fixed step but are carried over; its render and
    // present entries are cleared away.
    t.Step();
    journal.clear();

    runner->StartSequence(Note(&journal, "end", engine::EndOfFrame()));
    runner->StartSequence(Note(&journal, "fixed", engine::NextFixedStep()));
    runner->StartSequence(Note(&journal, "frame", engine::NextFrame()));
    // With the carried time this makes 36,667 us, which holds exactly one fixed step of 20,000.
    // The sequences were started in another order than they resume, so the journal shows the point
    // of the frame that decides, not the order of starting.
    t.Step(1, 20'000);
    EXPECT_EQ(journal, (Journal{"end before", "fixed before", "frame before", "FixedUpdate", "physics",
                                "fixed after", "frame after", "render", "end after", "present"}));
}

engine::Sequence Child(Journal* journal) {
    journal->push_back("child starts");
    co_await engine::Wait(0.05f);
    journal->push_back("child ends");
}

engine::Sequence Parent(Journal* journal) {
    journal->push_back("parent starts");
    // The child runs inside the parent's own sequence, without a StartSequence or handle of its
    // own.
    co_await Child(journal);
    journal->push_back("parent resumes");
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesInThePassItEnds) {
    Journal journal;
    NewRunner()->StartSequence(Parent(&journal));
    EXPECT_EQ(journal, (Journal{"parent starts", "child starts"}));
    // Three frames make 50,001 us, just past the child's 0.05 s.
    t.Step(3);
    EXPECT_EQ(journal, (Journal{"parent starts", "child starts", "child ends", "parent resumes"}));
}

engine::Sequence AwaitHandle(engine::SequenceHandle other, bool* resumed) {
    co_await other;
    *resumed = true;
}

TEST_F(SequenceTest, AStoppedSequenceEndsTheWaitOfThoseAwaitingIt) {
    auto* runner = NewRunner();
    bool cleaned = false, resumed = false;
    int ticks = 0;
    engine::SequenceHandle endless = runner->StartSequence(Forever(&cleaned, &ticks));
    NewRunner("Waiter")->StartSequence(AwaitHandle(endless, &resumed));
    t.Step(2);
    EXPECT_FALSE(resumed);
    runner->StopSequence(endless);
    EXPECT_TRUE(cleaned) << "stopping runs the sequence's destructors";
    // No step lies between the stop and this check: the waiter resumes within StopSequence itself.
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(endless.running());
}

TEST_F(SequenceTest, StoppingAParentStopsTheSequenceItAwaitsInline) {
    struct Holder {
        static engine::Sequence Outer(bool* cleaned, int* ticks) { co_await Forever(cleaned, ticks); }
    };
    auto* runner = NewRunner();
    bool cleaned = false;
    int ticks = 0;
    auto outer = runner->StartSequence(Holder::Outer(&cleaned, &ticks));
    t.Step(2);
    runner->StopSequence(outer);
    EXPECT_TRUE(cleaned);
    t.Step(2);
    // One tick at the start and one for each of the first two frames; the two frames after the
    // stop add none.
    EXPECT_EQ(ticks, 3);
}

engine::Sequence StopsItself(engine::Component* owner, engine::SequenceHandle* self, Journal* journal) {
    journal->push_back("one");
    // This wait must come before *self is read: the body runs up to here inside StartSequence,
    // before the caller has assigned the handle.
    co_await engine::NextFrame();
    // A coroutine's frame may be destroyed only while it is suspended, so a stop from inside has
    // to wait for the next co_await.
    owner->StopSequence(*self);
    journal->push_back("still runs to its next wait");
    co_await engine::NextFrame();
    journal->push_back("never");
}

TEST_F(SequenceTest, StoppingFromInsideTakesEffectAtTheNextWait) {
    Journal journal;
    auto* runner = NewRunner();
    engine::SequenceHandle handle;
    handle = runner->StartSequence(StopsItself(runner, &handle, &journal));
    t.Step(4);
    EXPECT_EQ(journal, (Journal{"one", "still runs to its next wait"}));
    EXPECT_FALSE(handle.running());
}

TEST_F(SequenceTest, DeactivatingOrDestroyingTheOwnerStopsItsSequencesForGood) {
    for (bool destroy : {false, true}) {
        auto* runner = NewRunner();
        bool cleaned = false;
        int ticks = 0;
        auto handle = runner->StartSequence(Forever(&cleaned, &ticks));
        t.Step(2);
        if (destroy) {
            engine::Destroy(&runner->object());
        } else {
            runner->object().SetActive(false);
        }
        t.Step();
        // Switching the object back on must not revive the sequence. The destroyed runner is gone
        // by now, and its pointer must not be used.
        if (!destroy) runner->object().SetActive(true);
        t.Step(3);
        EXPECT_TRUE(cleaned);
        // A destroyed owner still runs its sequences until the frame's end.
        EXPECT_EQ(ticks, destroy ? 4 : 3) << (destroy ? "destroyed" : "deactivated");
        EXPECT_FALSE(handle.running());
    }
}

TEST_F(SequenceTest, DisablingTheComponentAloneKeepsItsSequencesRunning) {
    auto* runner = NewRunner();
    bool cleaned = false;
    int ticks = 0;
    runner->StartSequence(Forever(&cleaned, &ticks));
    runner->SetEnabled(false);
    t.Step(3);
    // One tick at the start and three frames: unlike deactivating the object, disabling the
    // component stops nothing.
    EXPECT_EQ(ticks, 4);
    runner->StopAllSequences();  // before the locals it points at go
    EXPECT_TRUE(cleaned);
}

TEST_F(SequenceTest, ASequenceCannotStartOnAnInactiveObject) {
    engine::LogCapture log;
    auto* runner = NewRunner("Asleep");
    runner->object().SetActive(false);
    bool done = false;
    auto handle = runner->StartSequence(WaitThenMark(engine::NextFrame(), &done));
    EXPECT_FALSE(handle.running());
    t.Step(2);
    EXPECT_FALSE(done);
    EXPECT_TRUE(log.Contains("A sequence cannot start on the inactive object \"Asleep\""));
}

engine::Sequence Throws() {
    // Waiting first makes the error arise while a frame is stepped, not inside StartSequence.
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(SequenceTest, AnErrorInsideASequenceEndsItWithAnErrorLine) {
    engine::LogCapture log;
    auto handle = NewRunner()->StartSequence(Throws());
    t.Step(2);
    EXPECT_FALSE(handle.running());
    EXPECT_TRUE(log.Contains("A sequence stopped on an error: boom"));
}

TEST_F(SequenceTest, ANamedCapturingLambdaCanBeAwaited) {
    // A capturing lambda written inside co_await is miscompiled by g++ 12: name it first.
    struct Local {
        static engine::Sequence Run(int* out) {
            int base = 40;
            // The captures live in the lambda object, not in the coroutine's frame, so make has to
            // stay alive until inner has finished.
            auto make = [base, out]() -> engine::Sequence {
                *out = base + 2;
                // Without a co_return the body would hold no coroutine keyword and the lambda
                // would not be a coroutine.
                co_return;
            };
            auto inner = make();
            co_await std::move(inner);
        }
    };
    int out = 0;
    NewRunner()->StartSequence(Local::Run(&out));
    // Nothing in the chain waits, so it has run to its end within StartSequence, without a step.
    EXPECT_EQ(out, 42);
}

// A sequence stopped as its world ends, whose clean-up asks for more timed work (a reward bunch
// paying what is still flying, and the payment's sound).
struct AsksForMore {
    engine::Component* other;
    ~AsksForMore() {
        // If this start were accepted, Forever would hold pointers into an object being destroyed;
        // the StopAllSequences below ends it while the members still exist.
        other->StartSequence(Forever(&ignored, &ticks));
        other->Invoke("Later", 1.0f, [] {});
        other->CancelInvoke("Later");
        other->StopAllSequences();
    }
    bool ignored = false;
    int ticks = 0;
};

engine::Sequence PaysOnStop(engine::Component* other) {
    // Lives in the coroutine's frame, so its destructor runs when the sequence is stopped.
    AsksForMore guard{other};
    while (true) co_await engine::NextFrame();
}

TEST(SequenceTeardown, ACleanUpThatAsksForTimedWorkAsItsWorldEndsIsRefusedQuietly) {
    auto t = std::make_unique<test::TestWorld>();
    engine::Component* payer = t->Create("Bunch")->AddComponent<Runner>();
    engine::Component* sound = t->Create("Sound")->AddComponent<Runner>();
    payer->StartSequence(PaysOnStop(sound));
    t->Step();
    // Ending the world destroys the suspended payer sequence, whose guard then calls on the other
    // component. The test passes if this teardown runs through.
    t.reset();
}

}  // namespace
