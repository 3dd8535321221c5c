// The golden pet: when it shows, what its rush pays, and when it goes.
#include "GameWithVisitors.h"
#include "core/save/DateEvents.h"
#include "engine/store/TimeSpan.h"
#include "pets/GoldenCat.h"

namespace {

// Next and SetNext work on the stored date of the next appearance. The pet shows when that date
// has passed and a room load or a resume looks at it, so changing the date alone shows nothing.
class GoldenPet : public GameWithVisitors {
protected:
    GoldenCat& golden() { return *Find("GoldenCat")->GetComponent<GoldenCat>(); }
    engine::SceneObject* Figure() { return Find("GoldenCat/Figure"); }
    engine::DateTime Next() { return DateEvents::GetDate("NEXTGOLDENCAT"); }
    void SetNext(engine::DateTime at) { DateEvents::UpdateDatePair("NEXTGOLDENCAT", at); }
    // Starts after `trips` trips with the next appearance already due, and loads the room again.
    void StartDue(int trips) {
        Start(trips);
        // Set after Start, whose own load dates the first appearance twelve hours ahead. The
        // second load then finds the date passed.
        SetNext(Now().AddSeconds(-60));
        LoadRoom(0);
    }
    bool TapFigure() { return Tap("GoldenCat/Figure"); }
};

TEST_F(GoldenPet, AFreshInstallDatesTheFirstAppearanceTwelveHoursAhead) {
    Start(20);
    EXPECT_EQ(Next(), Now() + engine::TimeSpan::FromHours(12));
    EXPECT_FALSE(Figure()->activeSelf());
}

TEST_F(GoldenPet, ShowsFromTheSixteenthTripOnARoomLoadOrAResume) {
    struct Case {
        int trips;
        bool byResume;
        bool shows;
    };
    // One scene serves all four cases. The number of trips is changed in the save between them,
    // and the pet must follow the saved value.
    Start(15);
    for (const Case& c : {Case{15, false, false}, Case{16, false, true}, Case{15, true, false}, Case{16, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.trips << (c.byResume ? " resume" : " room load"));
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, c.trips);
        // Hides a pet left over from the case before, so that Figure being active can only come
        // from this case.
        golden().DisableCat();
        // A date long past counts as due like one just past: a missed appearance does not expire.
        SetNext(Now() - engine::TimeSpan::FromDays(30));
        if (c.byResume) {
            // The argument false means that the program comes back from a pause.
            golden().OnApplicationPause(false);
        } else {
            LoadRoom(0);
        }
        EXPECT_EQ(Figure()->activeSelf(), c.shows);
    }
}

TEST_F(GoldenPet, TheFirstTapStartsTheRushAndDatesTheNextOneFromTheTap) {
    StartDue(16);
    ASSERT_TRUE(Figure()->activeSelf());
    game.Advance(3600);  // untapped for an hour: the date stays
    EXPECT_LT(Next(), Now());
    ASSERT_TRUE(TapFigure());
    // Counted from the tap and not from the old date, which by now lies over an hour back.
    EXPECT_EQ(Next(), Now() + engine::TimeSpan::FromHours(12));
    EXPECT_TRUE(golden().OnRush);

    const engine::DateTime next = Next();
    // A second later a new dating would give a different value, so equality proves that the second
    // tap left the date alone.
    game.Advance(1);
    ASSERT_TRUE(TapFigure());
    EXPECT_EQ(Next(), next) << "only the first tap of a rush dates the next";
}

TEST_F(GoldenPet, TheRushEndsSevenSecondsAfterTheFirstTapWithTapsLeft) {
    StartDue(16);
    ASSERT_TRUE(TapFigure());
    // 6.8 seconds and then 0.3 more put the end of the rush between 6.8 and 7.1 seconds after the
    // tap.
    game.StepSeconds(6.8);
    EXPECT_TRUE(Figure()->activeSelf());
    game.StepSeconds(0.3);
    EXPECT_FALSE(Figure()->activeSelf());
    EXPECT_FALSE(golden().OnRush);
    // One tap was made, and one tap pays one coin.
    EXPECT_EQ(CoinsPaid(), 1);
}

TEST_F(GoldenPet, FastTapsPayAtMostOneHundredAndFiftyCoins) {
    StartDue(16);
    // More taps than there are coins to win. The event system is used directly with a step after
    // every tenth tap, so 200 taps spend 20 frames of the rush and not 200.
    for (int tap = 0; tap < 200; ++tap) {
        engine::EventSystem::Tap(*Find("GoldenCat/Figure"));
        if (tap % 10 == 9) game.Step();
    }
    // Lets coins still on their way arrive before they are counted.
    game.StepSeconds(3);
    EXPECT_EQ(CoinsPaid(), GoldenCat::Coins);
    EXPECT_FALSE(Figure()->activeSelf());
    EXPECT_FALSE(TapFigure()) << "nothing left to tap";
    EXPECT_EQ(CoinsPaid(), GoldenCat::Coins);
}

TEST_F(GoldenPet, AnUnloadedRoomHidesItAndTheNextLoadShowsItAgainUntilTapped) {
    StartDue(16);
    ASSERT_TRUE(Figure()->activeSelf());
    const engine::DateTime next = Next();
    RoomController::UnloadRoom();
    game.Step();
    EXPECT_FALSE(Figure()->activeSelf());
    // Hiding through an unload is not a tap, so the date stays in the past and the next load shows
    // the pet again.
    EXPECT_EQ(Next(), next);
    LoadRoom(0);
    EXPECT_TRUE(Figure()->activeSelf());
}

TEST_F(GoldenPet, AHandEditedDateFarAheadIsBroughtBackToTwelveHours) {
    Start(16);
    // Twelve hours is the furthest the game sets this date. Anything beyond is cut to that on
    // reading, which keeps the pet from staying away for 40 days.
    SetNext(Now() + engine::TimeSpan::FromDays(40));
    EXPECT_EQ(golden().NextAppearance(), Now() + engine::TimeSpan::FromHours(12));
    EXPECT_TRUE(Warned("NEXTGOLDENCAT"));
}

}  // namespace
