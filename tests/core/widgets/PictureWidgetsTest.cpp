/*
 * Checks that ImageSwaper plays a list of sprites on the Image beside it and that RawImageScroller
 * moves the uvRect of a RawImage. The tests build objects in `world`, step it frame by frame, then
 * read the picture's state or the warnings held in `log`. Both widgets are also run without what
 * they need, where one warning and no further effect is the rule.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/widgets/ImageSwaper.h"
#include "core/widgets/RawImageScroller.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TestWorld.h"

namespace {

using Frames = std::vector<std::shared_ptr<engine::Sprite>>;

class PictureWidgets : public ::testing::Test {
protected:
    // The members are built before this body runs and destroyed after the destructor's body, so
    // the tests rely on ResetAll leaving a live log and world usable.
    PictureWidgets() { engine::StaticState::ResetAll(); }
    ~PictureWidgets() override { engine::StaticState::ResetAll(); }

    static Frames MakeFrames(int count) {
        Frames made;
        // The sprites look alike, but each is an object of its own, so Shown can tell them apart
        // by pointer.
        for (int i = 0; i < count; ++i) made.push_back(engine::Sprite::FromTexture(engine::Texture::Solid(1, 1, 0xffffffffu)));
        return made;
    }
    // Which of `frames` the image shows, -1 for none of them.
    static int Shown(const engine::Image& image, const Frames& frames) {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (image.sprite == frames[i]) return static_cast<int>(i);
        return -1;
    }

    engine::LogCapture log;
    test::TestWorld world;
};

TEST_F(PictureWidgets, TheSwaperLoopsItsFramesAndANewAnimationGoesOnFromTheFrameReached) {
    engine::SceneObject* bell = world.Create("Bell");
    auto* image = bell->AddComponent<engine::Image>();
    // Switched off first, so that the check below proves TriggerAnimation enables the image.
    image->SetEnabled(false);
    auto* swaper = bell->AddComponent<ImageSwaper>();
    const Frames first = MakeFrames(3);
    swaper->TriggerAnimation(first, 0.1f, 1);
    EXPECT_TRUE(image->enabled());
    std::vector<int> seen{Shown(*image, first)};
    for (int frame = 0; frame < 33; ++frame) {  // 0.55 s: a frame lasts the first fixed step past 0.1 s
        world.Step();
        if (Shown(*image, first) != seen.back()) seen.push_back(Shown(*image, first));
    }
    // With fixed steps of 0.02 s a frame lasts 0.12 s, so changes fall at 0.12, 0.24, 0.36 and
    // 0.48 s; the next, at 0.60 s, is past the end of the run.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));

    const Frames second = MakeFrames(4);
    swaper->TriggerAnimation(second, 0.1f, 1);
    // The first list stopped on frame 1, and the trigger moves on by one at once, to 2 of the new
    // list.
    EXPECT_EQ(Shown(*image, second), 2) << "the index is not reset";
}

TEST_F(PictureWidgets, ASwaperWithoutFramesOrImageWarnsOnceAndStaysStill) {
    auto* bare = world.Create("Bare")->AddComponent<ImageSwaper>();
    bare->TriggerAnimation(MakeFrames(2), 0.1f, 1);
    engine::SceneObject* bell = world.Create("Bell");
    auto* image = bell->AddComponent<engine::Image>();
    auto* empty = bell->AddComponent<ImageSwaper>();
    empty->TriggerAnimation({}, 0.1f, 1);
    // A direct call meets the same empty list and must not add a second warning.
    empty->TriggerNewFrame();
    world.Step(10);
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_FALSE(empty->isEnabled);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"ImageSwaper on \"Bare\" has no image to play; it stays still",
                                        "ImageSwaper on \"Bell\" has no frames to play; it stays still"}));
}

TEST_F(PictureWidgets, TheScrollerMovesAcrossBySecondsAndUpByFrames) {
    engine::SceneObject* strip = world.Create("Strip");
    auto* raw = strip->AddComponent<engine::RawImage>();
    raw->uvRect = {0, 0, 0.5f, 2};
    strip->AddComponent<RawImageScroller>()->speed = {0.1f, 0.01f, 0};
    world.Step(60);
    EXPECT_NEAR(raw->uvRect.x, 0.1f, 1e-3f);
    // Sixty frames make one second: x gains 0.1 per second, so 0.1, while y gains 0.01 per frame,
    // so 0.6.
    EXPECT_NEAR(raw->uvRect.y, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(raw->uvRect.width, 0.5f);
    EXPECT_FLOAT_EQ(raw->uvRect.height, 2);
}

TEST_F(PictureWidgets, AScrollerWithoutAnImageWarnsOnce) {
    world.Create("Strip")->AddComponent<RawImageScroller>();
    world.Step(5);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"RawImageScroller on \"Strip\" has no raw image to scroll"}));
}

}  // namespace
