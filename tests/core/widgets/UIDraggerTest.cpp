/*
 * Checks how UIDragger moves its content with the finger and, on release, glides it to a whole
 * page. The page is the content's x plus a lean of 400 in the swipe's direction plus the last
 * movement, divided by DeltaLimit and rounded. Swipe plays a whole drag through the pointer
 * handlers, and Settled waits out the glide before reading x.
 */
#include <gtest/gtest.h>

#include "core/widgets/UIDragger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/Harness.h"

namespace {

class Carousel : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* viewport = h.Create("Viewport");
        content = h.Create("Content", viewport);
        dragger = viewport->AddComponent<UIDragger>();
        dragger->DragTarget = content->ref();
        h.Step();
    }
    // A finger that goes down at `pointerFrom`, moves the content from `from` to `to`, and lifts
    // after a last movement of `flick`.
    void Swipe(float from, float to, float flick) {
        // No frame may run between this and OnBeginDrag, as a settled dragger puts its content
        // back on its page at every step.
        content->transform().SetLocalPosition({from, 0});
        engine::PointerEventData data;
        data.position = {300, 500};
        dragger->OnBeginDrag(data);
        data.position.x += to - from;
        // Only the flick goes into delta; the content still has to land on `to`, so it follows the
        // pointer's position and not the sum of deltas.
        data.delta.x = flick;
        dragger->OnDrag(data);
        dragger->OnEndDrag(data);
    }
    float Settled() {
        // Longer than the quarter second of the glide, so x is read at rest.
        h.StepSeconds(0.3);
        return content->transform().localPosition().x;
    }

    test::Harness h;
    engine::SceneObject* content = nullptr;
    UIDragger* dragger = nullptr;
};

TEST_F(Carousel, ASwipeSettlesOnThePageItLeansTowards) {
    struct Case {
        float from, to, flick, width;
        bool looped;
        float settles;
    };
    // The first case gives (-150 - 400 - 20) / 1000 = -0.57. The fifth gives (-1100 - 400) / 1000
    // = -1.5, a tie that goes to the even page -2.
    for (const Case& c : {
             Case{0, -150, -20, 1000, true, -1000},   // -0.57 rounds to -1
             Case{-100, -50, 5, 1000, true, 0},       // 0.355 rounds to 0
             Case{0, 700, 0, 1000, true, 1000},       // 1.1: one page on; no bounds when looped
             Case{0, 700, 0, 1000, false, 0},         // beyond MaxX 0: held at 0
             Case{-1000, -1100, 0, 1000, true, -2000},
             Case{-2000, -2300, -300, 1000, false, -2000},  // below MinX -2000: held at -2000
         }) {
        dragger->DeltaLimit = c.width;
        dragger->Looped = c.looped;
        dragger->MinX = -2000;
        dragger->MaxX = 0;
        Swipe(c.from, c.to, c.flick);
        EXPECT_FLOAT_EQ(content->transform().localPosition().x, c.to) << "no bound while dragging";
        EXPECT_FLOAT_EQ(Settled(), c.settles) << c.from << " -> " << c.to << " flick " << c.flick;
    }
}

TEST_F(Carousel, HalfPagesRoundToTheEvenPage) {
    // The lean of 400 and a flick make the quotient exactly 0.5 or 1.5.
    for (auto [to, settles] : {std::pair{100.0f, 0.0f}, std::pair{1100.0f, 2000.0f}}) {
        Swipe(0, to, 0);
        EXPECT_FLOAT_EQ(Settled(), settles) << to;
    }
}

TEST_F(Carousel, TheSnapGlidesForAQuarterSecondAndThenHoldsThePage) {
    Swipe(0, -600, 0);
    h.StepSeconds(0.1);
    const float midway = content->transform().localPosition().x;
    EXPECT_LT(midway, -600);
    EXPECT_GT(midway, -1000);
    EXPECT_FLOAT_EQ(Settled(), -1000);
    content->transform().SetLocalPosition({-1234, 0});
    h.Step();
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, -1000) << "held at its page";
}

TEST_F(Carousel, FakeSwipesNudgeTheContentAndSnapByTheirOwnLean) {
    dragger->FakeSwipeRight();
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, 25);
    EXPECT_FLOAT_EQ(Settled(), 0) << "(25 + 400 + 25) / 1000 rounds to 0";
    dragger->FakeSwipeLeft();
    EXPECT_FLOAT_EQ(Settled(), 0);
    dragger->DeltaLimit = 400;
    dragger->Looped = false;
    dragger->MaxX = 0;
    // From 0 the nudge gives (25 + 400 + 25) / 400 = 1.125, so page 1 at x 400, although MaxX is
    // 0.
    dragger->FakeSwipeRight();
    EXPECT_FLOAT_EQ(Settled(), 400) << "bounds are not applied to a fake swipe";
}

TEST_F(Carousel, ResettingTheContentPutsItOnTheFirstPageAtOnce) {
    // Without the reset this would glide to page -2, as -1930 / 1000 rounds to -2; the second
    // check shows that the glide was dropped too.
    Swipe(0, -1500, -30);
    dragger->ResetContent();
    EXPECT_FLOAT_EQ(content->transform().localPosition().x, 0);
    EXPECT_FLOAT_EQ(Settled(), 0);
}

}  // namespace
