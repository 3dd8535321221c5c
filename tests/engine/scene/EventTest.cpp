/*
 * Checks the event type and the connections it hands out. A handler stays subscribed only as long
 * as its Connection object lives, which is why the tests keep results in named variables even when
 * they never use them again. The cases cover changing the handler list from inside a call,
 * replacing all handlers, and either side being destroyed first.
 */
#include <gtest/gtest.h>

#include "engine/util/Event.h"
#include "support/TestWorld.h"

TEST(EventTest, HandlersRunInSubscriptionOrderAndMayChangeTheListDuringACall) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures both by reference and fills or
    // cuts them while the event is running.
    engine::Connection second, added;
    auto first = event.Connect([&](int v) {
        calls.push_back("first" + std::to_string(v));
        second.Disconnect();  // not called again, even later in this call
        added = event.Connect([&](int w) { calls.push_back("added" + std::to_string(w)); });
    });
    second = event.Connect([&](int v) { calls.push_back("second" + std::to_string(v)); });
    auto third = event.Connect([&](int v) { calls.push_back("third" + std::to_string(v)); });
    // A handler may leave the arguments out.
    auto fourth = event.Connect([&] { calls.push_back("fourth"); });

    event(1);
    // The handler added during the call is missing too: it first runs at the next call, and then
    // after the older ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"first1", "third1", "fourth"}));
    calls.clear();
    first.Disconnect();
    event(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third2", "fourth", "added2"}));
}

TEST(EventTest, AHandlerMayDisconnectItselfAndSetReplacesEveryHandler) {
    engine::Event<> event;
    int once = 0, other = 0;
    engine::Connection self;
    self = event.Connect([&] {
        ++once;
        self.Disconnect();
    });
    auto keep = event.Connect([&] { ++other; });
    event();
    event();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(other, 2);

    int replaced = 0;
    // Set drops the handler held by keep, so other stays at 2 although keep is still in scope.
    auto only = event.Set([&] { ++replaced; });
    event();
    EXPECT_EQ(other, 2);
    EXPECT_EQ(replaced, 1);
    only.Disconnect();
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, ConnectionsAreScopedToTheirOwnerAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<engine::Event<>>();
    {
        // Leaves scope before the second call, so only the first one counts.
        auto scoped = event->Connect([&] { ++calls; });
        (*event)();
    }
    (*event)();
    EXPECT_EQ(calls, 1);
    auto late = event->Connect([&] { ++calls; });
    event.reset();
    late.Disconnect();  // harmless
    EXPECT_FALSE(late.Connected());
}

TEST(EventTest, ADestroyedListenerComponentIsNeverCalled) {
    static engine::Event<int> broadcast;
    struct Listener : engine::Component {
        int heard = 0;
        void Awake() override {
            // Listen ties the subscription to the component's life, so no Connection has to be
            // stored here.
            Listen(broadcast, [this](int v) { heard += v; });
        }
    };
    test::TestWorld t;
    auto* object = t.Create("Listener");
    auto* listener = object->AddComponent<Listener>();
    broadcast(2);
    EXPECT_EQ(listener->heard, 2);
    engine::Destroy(object);
    // Destroy only marks the object; the step carries it out and with it removes the handler.
    t.Step();
    EXPECT_TRUE(broadcast.Empty());
    broadcast(5);  // would touch a freed component if still connected (ASan)
}
