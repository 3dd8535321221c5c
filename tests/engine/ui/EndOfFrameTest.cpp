#include <gtest/gtest.h>

#include "engine/render/ScreenCapture.h"
#include "engine/time/Sequence.h"
#include "UiFrame.h"

namespace {

// Reads the screen the way a screenshot component does: at the end of the frame it was asked in.
class Grabber : public engine::Component {
public:
    engine::PixelPicture picture;
    bool done = false;
    void Grab() { StartSequence(ReadAtEndOfFrame()); }

private:
    engine::Sequence ReadAtEndOfFrame() {
        co_await engine::EndOfFrame();
        picture = engine::ScreenCapture::Read({260, 470, 20, 20}, 3);
        done = true;
    }
};

class EndOfFrame : public test::UiFrame {};

TEST_F(EndOfFrame, AReadAtTheEndOfTheFrameSeesThatFramesInterface) {
    auto* grabber = tw.Create("ScreenTaker")->AddComponent<Grabber>();
    Frame();
    auto* image = Picture("Flash", {270, 480}, {100, 100}, {0, 1, 0, 1});
    grabber->Grab();
    Frame();
    ASSERT_TRUE(grabber->done);
    EXPECT_EQ(grabber->picture.pixels[1], 255);  // green, drawn in the very frame of the request
    (void)image;
}

}  // namespace
