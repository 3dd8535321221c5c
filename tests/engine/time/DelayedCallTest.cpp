/*
 * Checks when a component's delayed calls run, and what cancels them, by stepping a test world at
 * its default frame of 16,667 us.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

struct Caller : engine::Component {};

TEST(DelayedCallTest, ACallRunsAfterItsDelayEvenWhileItsObjectIsInactive) {
    test::TestWorld t;
    auto* caller = t.Create("Caller")->AddComponent<Caller>();
    int calls = 0;
    caller->Invoke("Ring", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(caller->IsInvoking("Ring"));
    caller->object().SetActive(false);
    // 29 frames make 483,343 us, short of the 500,000 asked for; the 30th brings 500,010.
    t.Step(29);
    EXPECT_EQ(calls, 0);
    t.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(caller->IsInvoking("Ring"));
}

TEST(DelayedCallTest, CallsCanBeCancelledByNameOrAllAndDieWithTheirComponent) {
    test::TestWorld t;
    auto* caller = t.Create("Caller")->AddComponent<Caller>();
    std::vector<std::string> calls;
    caller->Invoke("A", 0.1f, [&] { calls.push_back("A"); });
    caller->Invoke("B", 0.1f, [&] { calls.push_back("B"); });
    caller->CancelInvoke("A");
    t.Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));

    caller->Invoke("C", 0.1f, [&] { calls.push_back("C"); });
    // Without a name, CancelInvoke drops whatever the component still has pending, here C.
    caller->CancelInvoke();
    auto* doomed = t.Create("Doomed")->AddComponent<Caller>();
    doomed->Invoke("D", 0.1f, [&] { calls.push_back("D"); });
    engine::Destroy(doomed);
    t.Step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

TEST(DelayedCallTest, ACallOfZeroSecondsWaitsForTheNextFrame) {
    test::TestWorld t;
    auto* caller = t.Create("Caller")->AddComponent<Caller>();
    int calls = 0;
    caller->Invoke("Now", 0, [&] {
        ++calls;
        // A zero-second call made from inside a running call waits one more frame, so a call that
        // renews itself cannot loop forever within one frame.
        caller->Invoke("Again", 0, [&] { ++calls; });
    });
    EXPECT_EQ(calls, 0);
    t.Step();
    EXPECT_EQ(calls, 1);
    t.Step();
    EXPECT_EQ(calls, 2);
}

}  // namespace
