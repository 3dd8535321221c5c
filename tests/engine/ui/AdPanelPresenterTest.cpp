/*
 * Drives AdPanelPresenter through one ordinary video and one whose panel template cannot be found.
 * The fixture registers the presentation on top of the shared frame setup, and its lookup finds
 * the panel by name in the persistent scene. Both tests count calls of closePressed, the
 * presenter's way of telling its owner that the video is to end.
 */
#include <gtest/gtest.h>

#include "UiFrame.h"
#include "engine/assets/Resources.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/ui/AdPanelPresenter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRegistration.h"
#include "support/TempFolder.h"

namespace {

class AdPanel : public test::UiFrame {
protected:
    void SetUp() override {
        UiFrame::SetUp();
        engine::RegisterPresentation();
    }
    engine::SceneObject* Panel() { return tw.world.scenes().Persistent().Find("AdVideoPanel"); }
};

TEST_F(AdPanel, AVideoShowsItsCountdownAndTheCloseButtonEndsIt) {
    auto presenter = std::make_shared<engine::AdPanelPresenter>();
    int closes = 0;
    presenter->closePressed = [&] { ++closes; };

    presenter->ShowVideo(2.2f);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->activeInHierarchy());
    auto* countdown = Panel()->Find("Countdown")->GetComponent<engine::Label>();
    // The countdown rounds up to whole seconds, so 2.2 reads as 3.
    EXPECT_EQ(countdown->text(), "Video ends in 3 s");
    presenter->ShowVideo(0);
    EXPECT_EQ(countdown->text(), "Reward earned");

    tw.Step();
    ASSERT_TRUE(engine::EventSystem::Tap(*Panel()->Find("Close")));
    tw.Step(2);
    EXPECT_EQ(closes, 1);
    presenter->Hide();
    EXPECT_FALSE(Panel()->activeInHierarchy());
}

TEST_F(AdPanel, WithoutItsTemplateTheVideoClosesAtOnceWithAWarning) {
    engine::LogCapture log;
    const test::TempFolder empty;
    engine::Resources::Reset();  // nothing cached from earlier tests
    engine::Resources::SetRoots({empty.Path()});
    engine::AdPanelPresenter presenter;
    int closes = 0;
    presenter.closePressed = [&] { ++closes; };
    presenter.ShowVideo(5);
    // The callback ran inside ShowVideo itself, with no frame stepped, so an owner waiting for the
    // close is not left waiting.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.Contains("The ad panel could not be shown; the video is closed"));
    engine::Resources::Reset();
}

}  // namespace
