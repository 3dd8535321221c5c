/*
 * Covers the claiming of promotion codes, from the text a player types to the reward or error that
 * listeners hear. A code is turned into a slug, posted with the device id by OrvoNetActions over
 * the real curl transport to a local test server, and the reply is parsed into a Reward. NetState
 * then raises the success or failure event, which the fixture records in two vectors. Replies that
 * cannot be read and claims whose component is gone raise neither, so those tests wait on the log
 * or on time. The slug and the parser are also tested alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/CurlWebRequests.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Services.h"
#include "services/promotion/NetState.h"
#include "services/promotion/OrvoNetActions.h"
#include "support/Harness.h"
#include "support/PromoServer.h"
#include "support/ScopedEnv.h"

namespace {

using namespace std::chrono_literals;

// Only blanks go, wherever they stand; a tab stays. The signs & and = are kept as well, because
// making them harmless is left to the encoding of the request body.
TEST(NetStateTest, TheSlugLowerCasesByInvariantRulesAndDropsOnlyBlanks) {
    EXPECT_EQ(NetState::SlugKey("Summer 2024"), "summer2024");
    EXPECT_EQ(NetState::SlugKey(" A&b=C d "), "a&b=cd");
    EXPECT_EQ(NetState::SlugKey("TAB\there"), "tab\there");
    // Letters outside ASCII are left as they are, whatever the locale.
    EXPECT_EQ(NetState::SlugKey("\xC3\x89T\xC3\x89 I"), "\xC3\x89t\xC3\x89i");
    EXPECT_EQ(NetState::SlugKey(""), "");
}

TEST(RewardTest, RepliesAreReadWithTheirDefaultsAndUntrustedOnesAreRefused) {
    // An empty object is a valid reward with nothing in it, which is different from the empty
    // result a refused reply gives.
    const auto empty = Reward::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->game);
    EXPECT_FALSE(empty->reply);
    EXPECT_TRUE(empty->bundles.empty());

    // Of the six entries three survive: 25, -2, and the one without a quantity, which counts as 0.
    // Dropped are 3000000000, which is above the int32 maximum of 2147483647, the quantity given
    // as text, and the bare 7. One bad entry does not cost the others.
    const auto mixed = Reward::Parse(
        R"({"game":5,"reply":"Hi","bundles":[{"reward_type":"coins","quantity":25},{"reward_type":"gems","quantity":3000000000},)"
        R"({"reward_type":"gems","quantity":"3"},{"reward_type":"gems","quantity":-2},{"reward_type":"gems"},7]})");
    ASSERT_TRUE(mixed);
    EXPECT_FALSE(mixed->game) << "a number is no game name";
    EXPECT_EQ(mixed->reply, "Hi");
    ASSERT_EQ(mixed->bundles.size(), 3u) << "out of int32, not a number and not an object are left out";
    EXPECT_EQ(mixed->bundles[0].quantity, 25);
    EXPECT_EQ(mixed->bundles[1].quantity, -2);
    EXPECT_EQ(mixed->bundles[2].quantity, 0);

    // Left without its closing brackets, which are added where the text is used. Unlike a single
    // bad entry, too many entries refuse the whole reply.
    std::string seventeen = R"({"bundles":[)";
    for (int i = 0; i < 17; ++i) seventeen += std::string(i ? "," : "") + R"({"reward_type":"coins","quantity":1})";
    for (const std::string& refused :
         {std::string("not json"), std::string("[]"), seventeen + "]}",
          R"({"reply":")" + std::string(2049, 'x') + "\"}", R"({"x":")" + std::string(256 * 1024, 'x') + "\"}"}) {
        // Only the first 40 characters go into a failure message, as one of the bodies is over 256
        // KB long.
        EXPECT_FALSE(Reward::Parse(refused)) << refused.substr(0, 40);
    }
}

class PromoClaimTest : public ::testing::Test {
protected:
    PromoClaimTest() {
        engine::Services::Install<engine::WebRequests>(web);
        engine::Services::Install<engine::Device>(std::make_shared<engine::Device>(engine::AppStore::None));
        // Both handlers leave the claim id aside, so the fixture tells claims apart by order alone
        // and the tests make them one after another.
        connections.push_back(NetState::SuccesfullPromoEvent.Connect([this](const Reward& r, NetState::ClaimId) { rewards.push_back(r); }));
        connections.push_back(NetState::FailedPromoEvent.Connect([this](const std::string& e, NetState::ClaimId) { errors.push_back(e); }));
        // Added after both services are in place, since a claim needs the transport and the device
        // id.
        actions = h.Create("NetActions")->AddComponent<OrvoNetActions>();
    }
    // Claims and waits for the outcome; false when none came.
    bool Claim(const std::string& code) {
        // Taking the count first means that outcomes of earlier claims do not end the wait. The
        // five seconds are well above the one-second transfer limit, so a timed-out claim still
        // reports its failure in time.
        const std::size_t before = rewards.size() + errors.size();
        actions->CallPromoCode(code);
        return test::PollUntil(*web, [&] { return rewards.size() + errors.size() > before; }, 5s);
    }

    test::NoProxy noProxy;
    test::Harness h;
    test::PromoServer server;
    // Built from the server's address, so the server has to be declared above it. The short total
    // limit is what makes the slow mood fail.
    std::shared_ptr<engine::CurlWebRequests> web = std::make_shared<engine::CurlWebRequests>(
        server.BaseUrl(), "Mirthhoofs", engine::WebLimits{.connectTimeout = 2000ms, .totalTimeout = 1000ms});
    OrvoNetActions* actions = nullptr;
    std::vector<Reward> rewards;
    std::vector<std::string> errors;
    std::vector<engine::Connection> connections;
};

TEST_F(PromoClaimTest, AClaimPostsTheDeviceIdThenTheSlugPercentEncodedAndLogsNeither) {
    const std::string id = engine::Services::Get<engine::Device>()->UniqueId();
    ASSERT_TRUE(Claim("Summer 2024"));
    ASSERT_TRUE(Claim("A&b=c d"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/claimV2/");
    EXPECT_EQ(requests[0].body, "uuid=" + id + "&reward=summer2024");
    // The & becomes %26 and the = becomes %3D. Sent raw, the & would start a new form field and
    // the server would see only a as the reward. The blank was already removed by the slug.
    EXPECT_EQ(requests[1].body, "uuid=" + id + "&reward=a%26b%3Dcd");
    EXPECT_EQ(test::PromoServer::DecodeForm(requests[1].body)[1].second, "a&b=cd");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_FALSE(requests[0].headers.contains("authorization"));

    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].game, "Mirthhoofs");
    EXPECT_EQ(rewards[0].reply, "Sunny days!");
    // The log is searched for the device id, the code as typed, its slug, the start of a token and
    // part of the second code, so a leak of either form is noticed.
    for (const char* secret : {id.c_str(), "Summer", "summer2024", "tok-", "a&b"}) {
        EXPECT_FALSE(h.log().ContainsPart(secret)) << secret;
    }
}

TEST_F(PromoClaimTest, EachReplyOfTheServerArrivesAsTheRightOutcome) {
    struct Case {
        const char* code;
        test::ServerMood mood;
        std::optional<std::string> reply;  // a reward with this reply
        bool failed;
    };
    // A reward for which there is nothing to pay, or a code already used, is still a successful
    // claim whose text explains it. An empty object also succeeds, with no reply text at all.
    // Failure is kept for HTTP errors, time-outs and a redirect to another protocol.
    const std::vector<Case> cases{
        {"othergame", test::ServerMood::Normal, "Enjoy the ponies!", false},
        {"zero", test::ServerMood::Normal, "Nothing today", false},
        {"negative", test::ServerMood::Normal, "Oops", false},
        {"used", test::ServerMood::Normal, "Already used", false},
        {"summer2024", test::ServerMood::EmptyObject, std::nullopt, false},
        {"summer2024", test::ServerMood::ServerError, std::nullopt, true},
        {"summer2024", test::ServerMood::NotFound, std::nullopt, true},
        {"summer2024", test::ServerMood::Slow, std::nullopt, true},
        {"summer2024", test::ServerMood::RedirectToOtherProtocol, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(static_cast<int>(c.mood)));
        // Both lists start empty, so the sizes below are exact counts for this claim and a doubled
        // event would be caught.
        rewards.clear();
        errors.clear();
        server.SetClaimMood(c.mood);
        ASSERT_TRUE(Claim(c.code));
        EXPECT_EQ(errors.size(), c.failed ? 1u : 0u);
        if (!c.failed) {
            ASSERT_EQ(rewards.size(), 1u);
            EXPECT_EQ(rewards[0].reply, c.reply);
        }
    }
}

TEST_F(PromoClaimTest, UnreadableRepliesAndEmptyCodesRaiseNothing) {
    actions->CallPromoCode("");
    actions->CallPromoCode("garbage");
    // Waits on the log because a refused reply raises no event; Claim would spend its full five
    // seconds here and return false.
    ASSERT_TRUE(test::PollUntil(*web, [&] { return h.log().ContainsPart("reply refused: it is not a JSON object"); }));
    server.SetClaimMood(test::ServerMood::OverCap);
    actions->CallPromoCode("summer2024");
    ASSERT_TRUE(test::PollUntil(*web, [&] { return h.log().ContainsPart("reply refused: it is larger than 256 KB"); }));
    // Three calls were made but only two requests arrived: the empty code is dropped before
    // anything is sent.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(PromoClaimTest, AClaimWhoseComponentIsGoneEndsSilently) {
    // Shorter than the one-second limit, so the reply really does arrive, at a time when its
    // component no longer exists.
    server.slowDelay = 300ms;
    server.SetClaimMood(test::ServerMood::Slow);
    actions->CallPromoCode("summer2024");
    // The owner is fetched while the component is still alive; destroying the owner takes the
    // component with it.
    engine::SceneObject* owner = actions->objectPtr();
    h.world().Destroy(owner);
    h.Step();
    // The condition is never met, so this simply polls for the whole 600 ms, twice the server's
    // delay, giving a stray event every chance to show.
    test::PollUntil(*web, [] { return false; }, 600ms);
    EXPECT_TRUE(rewards.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
