/*
 * Tests web requests, with CurlWebRequests talking to servers on the local machine and
 * FakeWebRequests taking its answers from the test. A request carries an owner and a callback; the
 * callback runs inside Poll, on the polling thread, and only while the owner lives. So a test has
 * to keep the owner and go on polling until the reply arrives. A good reply holds a body or a
 * decoded picture, a failed one an error text and neither of the two.
 */
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/ScopedEnv.h"
#include "engine/platform/CurlWebRequests.h"
#include "engine/platform/FakeWebRequests.h"
#include "engine/util/Log.h"
#include "support/HugeChunkPng.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

enum class Ask { Text, Picture, Form };

// Sends one request and polls like the frame loop until its completion arrives.
WebReply Await(WebRequests& web, Ask ask, const std::string& address, WebForm form = {}) {
    // Held until the function returns, since a reply for a dead owner is dropped. That also
    // protects the locals captured by reference below: if the wait is given up, the owner goes
    // with them and a late reply is not delivered.
    auto owner = std::make_shared<int>(0);
    std::optional<WebReply> got;
    WebDone done = [&](const WebReply& reply) { got = reply; };
    switch (ask) {
        case Ask::Text: web.GetText(address, owner, done); break;
        case Ask::Picture: web.GetPicture(address, owner, done); break;
        case Ask::Form: web.PostForm(address, std::move(form), owner, done); break;
    }
    for (auto giveUp = std::chrono::steady_clock::now() + 20s; !got && std::chrono::steady_clock::now() < giveUp;) {
        web.Poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(got) << "no completion for " << address;
    // After a timeout the caller gets a default reply, so its own checks still run and the failure
    // above names the address.
    return got.value_or(WebReply{});
}

// Rows from the bottom: (0,0) red, (1,0) green, (0,1) blue, (1,1) white; RGB.
PixelPicture TwoByTwo() {
    return {2, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255}};
}

class CurlWebRequestsTest : public ::testing::Test {
protected:
    test::NoProxy noProxy;
};

}  // namespace

TEST_F(CurlWebRequestsTest, GetsTextAndPostsAFormWithEveryFieldPercentEncoded) {
    test::LoopbackServer server([](const test::HttpRequest& request) {
        return test::HttpResponse{200, {}, request.method == "POST" ? "{\"reply\":\"ok\"}" : "hello there"};
    });
    // No server address is set; a full address does not need one.
    CurlWebRequests web("", "Hoofs");

    const WebReply text = Await(web, Ask::Text, server.Url("/greeting"));
    EXPECT_TRUE(text.ok);
    EXPECT_EQ(text.status, 200);
    EXPECT_EQ(text.body, "hello there");

    const WebReply posted =
        Await(web, Ask::Form, server.Url("/claim"), {{"uuid", "7f3c"}, {"reward", "a&b=c d"}, {"x y", "100%"}});
    EXPECT_TRUE(posted.ok);
    EXPECT_EQ(posted.body, "{\"reply\":\"ok\"}");

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].path, "/greeting");
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    // Names are encoded as well as values: "x y" becomes x%20y, with %20 and not a plus sign. In
    // "a&b=c d" the & and = become %26 and %3D, so they cannot be taken for separators.
    EXPECT_EQ(received[1].body, "uuid=7f3c&reward=a%26b%3Dc%20d&x%20y=100%25");
}

TEST_F(CurlWebRequestsTest, PathsGoToTheServerAddressAndWithoutOneFailAtOnce) {
    test::LoopbackServer server([](const test::HttpRequest&) { return test::HttpResponse{200, {}, "[]"}; });

    // The server address ends in a slash and the path begins with one; the request must arrive
    // with a single slash between them.
    CurlWebRequests online(server.Url("/"), "Hoofs");
    EXPECT_TRUE(Await(online, Ask::Text, "/api/game/").ok);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].path, "/api/game/");
    EXPECT_EQ(server.Received()[0].headers["user-agent"], "Hoofs");  // the program's name, as it is given

    CurlWebRequests offline("", "Hoofs");
    const WebReply reply = Await(offline, Ask::Form, "/api/claimV2/", {{"uuid", "1"}});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.error, "offline: no server address is set");
    // Still the one request from before: the offline call sent nothing.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(CurlWebRequestsTest, FailedRepliesCarryTheirReasonAndNoPartialValue) {
    test::LoopbackServer other([](const test::HttpRequest&) { return test::HttpResponse{200, {}, "elsewhere"}; });
    // Twice the limit of 1024 bytes set below.
    const std::string big(2048, 'x');
    const std::vector<std::uint8_t> hugeChunk = test::HugeChunkPng();
    struct Case {
        const char* name;
        test::HttpResponse response;
        Ask ask;
        const char* reason;  // a part of the reason
    };
    // The large body is sent twice on purpose: with a length the size is known before the data,
    // while a streamed reply has to be counted as it comes in. The redirect to ftp points at the
    // port of the other server, which would record a request if one reached it.
    const Case cases[] = {
        {"not found", {404, {}, "no such page"}, Ask::Text, "HTTP error 404"},
        {"server error on a form", {500, {}, "oops"}, Ask::Form, "HTTP error 500"},
        {"slow reply", {200, {}, "late", false, 5000ms}, Ask::Text, "timed out"},
        {"too large, with a length", {200, {}, big}, Ask::Text, "reply too large"},
        {"too large, streamed", {200, {}, big, true}, Ask::Text, "reply too large"},
        {"redirect to ftp", {302, {{"Location", "ftp://127.0.0.1:" + std::to_string(other.Port()) + "/x"}}, ""},
         Ask::Text, "ftp"},
        {"redirect to a file", {302, {{"Location", "file:///etc/passwd"}}, ""}, Ask::Text, "file"},
        {"a picture whose data claims 2^31 bytes", {200, {}, {hugeChunk.begin(), hugeChunk.end()}}, Ask::Picture,
         "not a PNG picture"},
        {"not a picture", {200, {}, "<html>surely a picture</html>"}, Ask::Picture, "not a picture"},
    };
    WebLimits limits;
    // Far below the 5000 ms delay of the slow reply, yet long enough for a local server to answer
    // the other cases.
    limits.totalTimeout = 300ms;
    limits.maxReplyBytes = 1024;
    // One object serves all cases, so a failed transfer must not disturb the next one.
    CurlWebRequests web("", "Hoofs", limits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LoopbackServer server([&](const test::HttpRequest&) { return c.response; });
        // The form is passed in each case, but Await uses it for Ask::Form only.
        const WebReply reply = Await(web, c.ask, server.Url("/thing"), {{"code", "x"}});
        EXPECT_FALSE(reply.ok);
        EXPECT_NE(reply.error.find(c.reason), std::string::npos) << reply.error;
        EXPECT_TRUE(reply.body.empty());
        EXPECT_TRUE(reply.picture.pixels.empty());
    }
    EXPECT_TRUE(other.Received().empty()) << "a redirect to another protocol was followed";
}

TEST_F(CurlWebRequestsTest, ARefusedConnectionFails) {
    test::ClosedPort closed;
    CurlWebRequests web("", "Hoofs");
    const WebReply reply = Await(web, Ask::Text, "http://127.0.0.1:" + std::to_string(closed.Port()) + "/");
    EXPECT_FALSE(reply.ok);
    // No HTTP reply came, so there is no status code to report.
    EXPECT_EQ(reply.status, 0);
    EXPECT_FALSE(reply.error.empty());
}

TEST_F(CurlWebRequestsTest, APictureArrivesDecodedAndARedirectWithinHttpIsFollowed) {
    const std::string png = TwoByTwo().EncodePng().value();
    test::LoopbackServer server([&](const test::HttpRequest& request) {
        // The new location is only a path and has to be resolved against the server that sent it.
        if (request.path == "/old.png") return test::HttpResponse{302, {{"Location", "/icon.png"}}, ""};
        return test::HttpResponse{200, {{"Content-Type", "image/png"}}, png};
    });
    CurlWebRequests web("", "Hoofs");
    const WebReply reply = Await(web, Ask::Picture, server.Url("/old.png"));
    ASSERT_TRUE(reply.ok) << reply.error;
    EXPECT_TRUE(reply.body.empty());
    EXPECT_EQ(reply.picture.width, 2);
    EXPECT_EQ(reply.picture.height, 2);
    // The picture was encoded from three channels and arrives with four: each pixel gains an alpha
    // of 255, and the rows still start at the bottom.
    ASSERT_EQ(reply.picture.channels, 4);
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    EXPECT_EQ(reply.picture.pixels, rgba);
}

TEST(WebRequests, AddressesThatAreNotHttpOrHttpsAreRefusedWithAWarning) {
    FakeWebRequests web;
    auto owner = std::make_shared<int>(0);
    // Besides other schemes, the list holds an address without a scheme, one with a scheme but no
    // host, and an empty one, which is not taken for a path on the server.
    for (const char* address : {"ftp://127.0.0.1/file", "file:///etc/passwd", "javascript:alert(1)",
                                "127.0.0.1/no-scheme", "https://", ""}) {
        SCOPED_TRACE(address);
        LogCapture log;
        std::optional<WebReply> got;
        web.GetPicture(address, owner, [&](const WebReply& reply) { got = reply; });
        // A refusal reaches the callback through Poll too, like an ordinary reply.
        web.Poll();
        ASSERT_TRUE(got);
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->error, "refused: not an http or https address");
        EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
    }
    // Refused addresses are not even recorded as requests.
    EXPECT_TRUE(web.Requests().empty());
}

TEST(WebRequests, CompletionsArriveInPollOnTheCallersThreadAndNeverForADeadOwner) {
    FakeWebRequests web;
    auto alive = std::make_shared<int>(0);
    auto dying = std::make_shared<int>(0);
    std::vector<std::string> delivered;
    std::thread::id deliveredOn;
    web.GetText("/api/game/", alive, [&](const WebReply& reply) {
        delivered.push_back(reply.body);
        deliveredOn = std::this_thread::get_id();
    });
    web.GetText("/api/game/", dying, [&](const WebReply& reply) { delivered.push_back("dead: " + reply.body); });
    ASSERT_EQ(web.Requests().size(), 2u);
    // A bare path gets the fake's default server address put in front.
    EXPECT_EQ(web.Requests()[0].url, "https://server.test/api/game/");

    // Answered from another thread, as the transfer thread does.
    std::thread([&] {
        // The first argument is the request's place in the order of sending. The join() below ends
        // the thread before anything is checked.
        web.Respond(0, 200, "first");
        web.Respond(1, 200, "second");
    }).join();
    EXPECT_TRUE(delivered.empty()) << "delivered before Poll";
    // The owner dies after its answer has come in but before Poll, so its life has to be checked
    // at delivery, not when the answer arrives.
    dying.reset();
    web.Poll();
    EXPECT_EQ(delivered, std::vector<std::string>{"first"});
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    web.Poll();
    EXPECT_EQ(delivered.size(), 1u) << "a completion is delivered once";
}

TEST(WebRequests, PicturesTooLargeToUnpackAreRefused) {
    WebLimits limits;
    // One less than the 2 x 2 = 4 pixels of the picture sent below.
    limits.maxPicturePixels = 3;
    FakeWebRequests web("https://server.test", limits);
    auto owner = std::make_shared<int>(0);
    std::optional<WebReply> got;
    // A full address is used as it is, although a server address is set.
    web.GetPicture("https://cdn.test/big.png", owner, [&](const WebReply& reply) { got = reply; });
    web.Respond(0, 200, TwoByTwo().EncodePng().value());
    web.Poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->error, "picture too large (2 x 2)");
    EXPECT_TRUE(got->picture.pixels.empty());
}
