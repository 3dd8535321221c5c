/*
 * Drives the cached list of promoted games through its static interface, with a fixed device clock
 * and a preference store the tests can write to directly. A list gets in by two paths: the body
 * and stamp an earlier run left in the store, read when games() or lastUpdated() is first asked,
 * or a reply handed to SuccesfullCall, which checks, stores, stamps and announces it. What was
 * read or downloaded stays in static memory, so a test plays a new run by calling
 * StaticState::ResetAll. The order of storing, resetting and reading therefore decides what each
 * test sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"
#include "support/Harness.h"

namespace {

using K = CrossPromotionState;

// The extra text is spliced in just before the closing brace, so it has to bring its own leading
// comma. Nothing is escaped: a quote or backslash in the name would break the JSON.
std::string Game(const std::string& name, const std::string& extra = "") {
    return R"({"pk":1,"order":1,"cross_promotion":2,"name":")" + name +
           R"(","androidLink":"https://play.example/a","iOSLink":"https://apps.example/a")" + extra + "}";
}

// Takes ready-made JSON entries, which need not be objects; one test passes a bare 12. An empty
// vector gives a valid body with an empty array.
std::string List(const std::vector<std::string>& games) {
    std::string body = R"({"games":[)";
    for (std::size_t i = 0; i < games.size(); ++i) body += (i ? "," : "") + games[i];
    return body + "]}";
}

class CrossPromotionStateTest : public ::testing::Test {
protected:
    engine::DateTime Now() { return h.deviceClock().Now(); }
    // Writes both keys past SuccesfullCall, as an earlier run would have left them. It has an
    // effect only before the first read of a run, because later reads of the stamp come from
    // memory.
    void Store(const std::string& body, const std::string& stamp) {
        h.store().SetString(K::JSON_STRING_KEY, body);
        h.store().SetString(K::LAST_UPDATED_KEY, stamp);
    }

    test::Harness h;
};

TEST_F(CrossPromotionStateTest, AStoredListIsValidForOneDayByItsMinuteStamp) {
    struct Case {
        const char* what;
        double ageSeconds;  // of the stamp, against the device clock
        bool valid;
    };
    // The limit is inclusive: 86400 seconds still counts as one day, and 86460 is the next age a
    // whole-minute stamp can express. The negative age puts the stamp two hours ahead of the
    // clock, and such a list stays valid.
    const std::vector<Case> cases{{"fresh", 0, true},
                                  {"exactly one day old", 86400, true},
                                  {"one day and one minute old", 86460, false},
                                  {"from the future (the clock went back)", -7200, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset, the stamp and list of the case before would still be in memory and
        // the new stored text would not be looked at.
        engine::StaticState::ResetAll();
        // The harness starts at a whole minute, so the stored text loses nothing.
        Store(List({Game("Pebble Ponies")}), K::FormatStamp(Now().AddSeconds(-c.ageSeconds)));
        const OrvoGameArray games = K::games();
        ASSERT_EQ(games != nullptr, c.valid);
        if (c.valid) {
            EXPECT_EQ(games->at(0)->name, "Pebble Ponies");
        }
    }
}

TEST_F(CrossPromotionStateTest, WithoutAReadableStampNoListIsRead) {
    // The near misses each break one thing: a T between date and time, a 30th of February, an hour
    // of 25. They show that the stamp is checked as a calendar date and not just for its shape.
    // The null entry stands for a key that was never written.
    const std::vector<const char*> stamps{"", "2026-03-02T09:30", "2026-02-30 10:00", "2026-03-02 25:00", "yesterday",
                                          nullptr};
    for (const char* stamp : stamps) {
        SCOPED_TRACE(stamp ? stamp : "no stamp");
        engine::LogCapture log;
        engine::StaticState::ResetAll();
        h.store().DeleteAll();
        h.store().SetString(K::JSON_STRING_KEY, List({Game("Pebble Ponies")}));
        if (stamp) h.store().SetString(K::LAST_UPDATED_KEY, stamp);
        EXPECT_EQ(K::games(), nullptr);
        EXPECT_EQ(K::lastUpdated(), std::nullopt);
        // A missing stamp is the normal state of a first run and stays quiet; only a stored text
        // that cannot be read earns the warning.
        EXPECT_EQ(log.ContainsPart("the stored download time does not read as a date"), stamp != nullptr);
        // A good stamp written now comes too late, since the failed read above already settled the
        // answer for this run.
        h.store().SetString(K::LAST_UPDATED_KEY, K::FormatStamp(Now()));
        EXPECT_EQ(K::lastUpdated(), std::nullopt) << "the store is read once a run";
    }
}

TEST_F(CrossPromotionStateTest, AStoredListIsParsedOnceAndABodyWithoutOneAtEveryRead) {
    Store(List({Game("Pebble Ponies")}), K::FormatStamp(Now()));
    ASSERT_NE(K::games(), nullptr);
    // The store now holds another game, yet the next read still gives Pebble Ponies, which proves
    // that the list comes from memory and is not parsed again.
    h.store().SetString(K::JSON_STRING_KEY, List({Game("Lantern Lagoon")}));
    EXPECT_EQ(K::games()->at(0)->name, "Pebble Ponies");

    engine::StaticState::ResetAll();
    // A null list leaves nothing to keep in memory, so the next games() goes back to the stored
    // body. That is why the body replaced below is seen without a reset, while the stamp read here
    // still vouches for it.
    Store(R"({"games":null})", K::FormatStamp(Now()));
    EXPECT_EQ(K::games(), nullptr);
    h.store().SetString(K::JSON_STRING_KEY, List({Game("Lantern Lagoon")}));
    EXPECT_EQ(K::games()->at(0)->name, "Lantern Lagoon");
}

TEST_F(CrossPromotionStateTest, ADownloadIsStoredWithAMinuteStampAndAnnounced) {
    // Moves the clock off the whole minute, so that the time in memory and the stamp in the store
    // differ by 42.5 seconds and can be told apart below.
    h.deviceClock().Set(Now().AddSeconds(42.5));
    std::vector<std::string> heard;
    auto connection = K::SuccessGamesEvent.Connect([&](const OrvoGameArray& games) {
        for (const auto& game : *games) heard.push_back(game->name);
    });

    const std::string body = List({Game("Pebble Ponies"), Game("Lantern Lagoon")});
    K::SuccesfullCall(body);

    EXPECT_EQ(heard, (std::vector<std::string>{"Pebble Ponies", "Lantern Lagoon"}));
    // The body is kept byte for byte as received, not written out again from the parsed games.
    EXPECT_EQ(h.store().GetString(K::JSON_STRING_KEY), body);
    EXPECT_EQ(h.store().GetString(K::LAST_UPDATED_KEY), K::FormatStamp(Now()));
    EXPECT_EQ(K::lastUpdated(), Now()) << "seconds are kept in memory";
    EXPECT_TRUE(h.log().Contains("Last updated: " + K::FormatStamp(Now())));

    // Forgetting the memory forces lastUpdated to come from the stored stamp, which has lost the
    // 42.5 seconds.
    engine::StaticState::ResetAll();
    EXPECT_EQ(K::lastUpdated(), Now().AddSeconds(-42.5)) << "a later run reads whole minutes";
}

TEST_F(CrossPromotionStateTest, AReplyWithoutAListIsStampedButTakesNoListAndRaisesNothing) {
    // A good list comes first, so there is something the empty replies could wrongly replace. The
    // listener is connected after it, which lets the count start at zero.
    K::SuccesfullCall(List({Game("Pebble Ponies")}));
    int heard = 0;
    auto connection = K::SuccessGamesEvent.Connect([&](const OrvoGameArray&) { ++heard; });
    for (const char* body : {"{}", R"({"games":null})"}) {
        K::SuccesfullCall(body);
        // The stored body is overwritten even though the list in memory stays, so memory and store
        // differ from here until the run ends.
        EXPECT_EQ(h.store().GetString(K::JSON_STRING_KEY), body);
        EXPECT_EQ(K::games()->at(0)->name, "Pebble Ponies") << "the list of this run stays";
    }
    EXPECT_EQ(heard, 0);
}

TEST_F(CrossPromotionStateTest, UntrustedRepliesAreRefusedAndLeaveTheCacheAlone) {
    // 2 * 1024 + 1 is 2049 characters, one more than the longest text accepted.
    const std::string longText(2 * 1024 + 1, 'a');
    std::vector<std::string> hundredAndOne(101, Game("Pebble Ponies"));
    struct Case {
        const char* what;
        std::string body;
        const char* warning;
    };
    // Each body breaks a single rule. The oversized one has an empty games array and 262144
    // characters of padding, so the padding alone fills the cap and the JSON around it goes over;
    // the 101 games are one more than allowed.
    const std::vector<Case> cases{
        {"not JSON", "<html>Down</html>", "the reply is not JSON"},
        {"not an object", "[1,2]", "the reply is not a JSON object"},
        {"over 256 KB", R"({"games":[],"pad":")" + std::string(256 * 1024, 'x') + "\"}", "larger than 256 KB"},
        {"more than 100 games", List(hundredAndOne), "more than 100 games"},
        {"a 2 KB text", List({Game("Pebble Ponies", R"(,"description":")" + longText + "\"")}), "longer than 2048"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A capture for each case keeps the warning of an earlier case from satisfying the check
        // at the end of this one.
        engine::LogCapture log;
        engine::StaticState::ResetAll();
        h.store().DeleteAll();
        K::SuccesfullCall(c.body);
        EXPECT_FALSE(h.store().HasKey(K::JSON_STRING_KEY));
        EXPECT_FALSE(h.store().HasKey(K::LAST_UPDATED_KEY));
        EXPECT_EQ(K::games(), nullptr);
        EXPECT_TRUE(log.ContainsPart(c.warning));
    }
}

TEST_F(CrossPromotionStateTest, WrongTypesTakeTheirDefaultsAndOnlyWebLinksAreKept) {
    // The second raw string needs the delimiter j because its text contains a closing bracket
    // followed by a quote, which would end a plain raw string early.
    K::SuccesfullCall(List({R"({"pk":"seven","cross_promotion":2.5,"name":7,"storeIcon":"file:///etc/passwd",)"
                            R"j("androidLink":"javascript:alert(1)","iOSLink":"https://apps.example/x"})j",
                            "12"}));
    const OrvoGameArray games = K::games();
    ASSERT_NE(games, nullptr);
    // The bare 12 still takes a place in the list, so the positions of the entries match those in
    // the reply.
    ASSERT_EQ(games->size(), 2u);
    const OrvoGame& game = *games->at(0);
    // A text for pk and the fraction 2.5 for cross_promotion both fall back to 0; the fraction is
    // not rounded or cut to 2. The number given as a name becomes an empty text.
    EXPECT_EQ(game.pk, 0);
    EXPECT_EQ(game.cross_promotion, 0);
    EXPECT_EQ(game.name, "");
    EXPECT_EQ(game.storeIcon, "");
    EXPECT_EQ(game.androidLink, "");
    EXPECT_EQ(game.iOSLink, "https://apps.example/x");
    EXPECT_EQ(games->at(1)->name, "") << "an entry that is no object is an empty game";
    EXPECT_TRUE(h.log().ContainsPart("storeIcon is not an http or https address"));
}

TEST_F(CrossPromotionStateTest, AFailedDownloadIsAnnouncedAndChangesNothing) {
    K::SuccesfullCall(List({Game("Pebble Ponies")}));
    std::vector<std::string> errors;
    auto connection = K::FailedGameEvent.Connect([&](const std::string& error) { errors.push_back(error); });
    K::FailedCall("HTTP error 500");
    EXPECT_EQ(errors, (std::vector<std::string>{"HTTP error 500"}));
    EXPECT_TRUE(h.log().Contains("WWW Error: HTTP error 500"));
    // A failure reaches the listeners and the log, but the list from the earlier reply remains
    // usable.
    EXPECT_EQ(K::games()->at(0)->name, "Pebble Ponies");
}

}  // namespace
