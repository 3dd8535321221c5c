/*
 * Runs the download of the games list end to end, from a component being enabled to the events of
 * CrossPromotionState, using the real curl transport against a local test server. Start builds a
 * component; if it asks for the list, the reply is delivered while the test polls the transport,
 * and handlers count failures and lists. The tests must keep polling until an outcome shows,
 * either in those counters or, for replies that raise no event, in the log. Between cases the
 * static state, store and connections are renewed, because a valid list suppresses the next
 * request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/CurlWebRequests.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/OrvoCrossActions.h"
#include "support/Harness.h"
#include "support/PromoServer.h"
#include "support/ScopedEnv.h"

namespace {

using namespace std::chrono_literals;

class GamesDownloadTest : public ::testing::Test {
protected:
    GamesDownloadTest() {
        // Has to happen before Start makes a component, so that its request goes through the
        // transport aimed at the test server.
        engine::Services::Install<engine::WebRequests>(web);
        connections.push_back(CrossPromotionState::FailedGameEvent.Connect([this](const std::string&) { ++failures; }));
        connections.push_back(CrossPromotionState::SuccessGamesEvent.Connect([this](const OrvoGameArray&) { ++lists; }));
    }

    // The object is switched off while the component is added and its flag set. Turning it on
    // afterwards is what runs the enable step, which would otherwise see the flag's default value.
    OrvoCrossActions* Start(bool downloadOnEnable) {
        engine::SceneObject* object = h.Create("CrossActions");
        object->SetActive(false);
        auto* actions = object->AddComponent<OrvoCrossActions>();
        actions->downloadOnEnable = downloadOnEnable;
        object->SetActive(true);
        return actions;
    }
    // True once either event was heard. A reply that was accepted but holds no list raises
    // neither, so tests of such replies need another condition to wait for.
    bool Settled() { return test::PollUntil(*web, [this] { return failures + lists > 0; }); }

    test::NoProxy noProxy;
    test::Harness h;
    // Declared before the transport, whose initializer asks the server for its base address;
    // members are built in the order they stand here.
    test::PromoServer server;
    // The total limit of 1000 ms is shorter than the connect limit, so it is the one that ends the
    // slow reply, and it keeps that case to about a second.
    std::shared_ptr<engine::CurlWebRequests> web = std::make_shared<engine::CurlWebRequests>(
        server.BaseUrl(), "Mirthhoofs", engine::WebLimits{.connectTimeout = 2000ms, .totalTimeout = 1000ms});
    int failures = 0;
    int lists = 0;
    // Last on purpose: members are destroyed in reverse, so the connections go before the counters
    // their handlers write to.
    std::vector<engine::Connection> connections;
};

TEST_F(GamesDownloadTest, AStartWithoutAValidListFetchesItOnceWithNoHeadersOfItsOwn) {
    OrvoCrossActions* actions = Start(true);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(OrvoCrossActions::instance.Get(), actions);
    EXPECT_EQ(lists, 1);
    ASSERT_NE(CrossPromotionState::games(), nullptr);
    EXPECT_EQ(CrossPromotionState::games()->size(), 4u);
    EXPECT_EQ(CrossPromotionState::games()->at(0)->intersitial, server.Url("/img/interstitial.png"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/api/game/");
    EXPECT_EQ(requests[0].body, "");
    // The check runs one way only. Any header outside this set fails the test, while one of these
    // being absent does not.
    const std::set<std::string> usual{"host", "user-agent", "accept", "accept-encoding"};
    for (const auto& [name, value] : requests[0].headers) EXPECT_TRUE(usual.contains(name)) << name;

    // A second component the same day finds the list valid and asks nothing.
    Start(true);
    web->Poll();
    EXPECT_EQ(server.Count("GET", "/api/game/"), 1u);
    // The first component keeps the instance; the later one does not take it over.
    EXPECT_EQ(OrvoCrossActions::instance.Get(), actions);
}

TEST_F(GamesDownloadTest, WithoutDownloadOnEnableOrAServerNothingIsAsked) {
    Start(false);
    web->Poll();
    EXPECT_EQ(server.Requests().size(), 0u);

    engine::Services::Install<engine::WebRequests>(std::make_shared<engine::CurlWebRequests>("", "Mirthhoofs"));
    Start(true);
    // The new service has to be the one polled here, because web no longer receives the
    // component's requests.
    ASSERT_TRUE(test::PollUntil(*engine::Services::Get<engine::WebRequests>(), [this] { return failures > 0; }));
    EXPECT_TRUE(h.log().ContainsPart("WWW Error: offline"));
}

TEST_F(GamesDownloadTest, EveryKindOfBadReplyBringsNoList) {
    struct Case {
        const char* what;
        test::ServerMood mood;
        bool failed;   // the request itself failed
        bool stored;   // the body was kept as the cache
    };
    // The two flags are separate. An empty object or a null list is a sound reply and gets cached
    // although it yields no games; text that is not JSON and a body over the cap arrive without a
    // transfer failure but are refused before storing.
    const std::vector<Case> cases{
        {"{}", test::ServerMood::EmptyObject, false, true},
        {"games null", test::ServerMood::GamesNull, false, true},
        {"not JSON", test::ServerMood::NotJson, false, false},
        {"404", test::ServerMood::NotFound, true, false},
        {"500", test::ServerMood::ServerError, true, false},
        {"slower than the time-out", test::ServerMood::Slow, true, false},
        {"over the cap", test::ServerMood::OverCap, false, false},
        {"a redirect to ftp", test::ServerMood::RedirectToOtherProtocol, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        engine::StaticState::ResetAll();
        h.store().DeleteAll();
        failures = lists = 0;
        // The handlers made in the constructor are dropped and the failure handler is connected
        // anew after the reset, so each failure is counted by one handler.
        connections.clear();
        connections.push_back(CrossPromotionState::FailedGameEvent.Connect([this](const std::string&) { ++failures; }));
        server.SetListMood(c.mood);
        Start(true);
        // Waits for the log line as well as the counter, because none of the replies that arrive
        // intact here raises an event.
        ASSERT_TRUE(test::PollUntil(*web, [&] { return failures > 0 || log.ContainsPart("WWW Succes"); }));
        EXPECT_EQ(failures > 0, c.failed);
        EXPECT_EQ(h.store().HasKey(CrossPromotionState::JSON_STRING_KEY), c.stored);
        EXPECT_EQ(CrossPromotionState::games(), nullptr);
        EXPECT_EQ(lists, 0);
    }
}

}  // namespace
