/*
 * Checks the list helpers that shuffle and swap, and the copy of a render target into a picture in
 * memory. Random draws are scripted beforehand, which gives each shuffle one right answer. The
 * copy is tried both with a renderer and without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/Extensions.h"
#include "engine/render/SurfaceFrame.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"

namespace {

using Ints = std::vector<int>;

class ListHelpers : public ::testing::Test {
protected:
    ~ListHelpers() override { engine::StaticState::ResetAll(); }
};

TEST_F(ListHelpers, EachPositionSwapsWithAnyDrawnPositionInTurn) {
    // The first case step by step: 1,2,3 with draw 2 at position 0 gives 3,2,1; draw 2 at position
    // 1 gives 3,1,2; draw 0 at position 2 gives 2,1,3. The last position draws too, so a list uses
    // as many draws as it has elements, and an empty one uses none.
    struct Case {
        Ints list;
        std::vector<int> draws;
        Ints shuffled;
    };
    const Case cases[] = {
        {{1, 2, 3}, {2, 2, 0}, {2, 1, 3}},  // 0<->2, 1<->2, 2<->0
        {{1, 2, 3}, {0, 1, 2}, {1, 2, 3}},  // every position with itself
        {{9}, {0}, {9}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        for (int draw : c.draws) engine::Random::Script({draw});
        Ints list = c.list;
        // Opened anew for each case, so a warning is blamed on the list that caused it.
        engine::LogCapture log;
        Extensions::Shuffle(list);
        EXPECT_EQ(list, c.shuffled);
        EXPECT_TRUE(log.Lines().empty()) << "every scripted draw was in range and used";
    }
}

TEST_F(ListHelpers, SwapExchangesTwoPositionsAndIgnoresPositionsOutsideTheList) {
    std::vector<std::string> list{"a", "b", "c"};
    Extensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    Extensions::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));

    engine::LogCapture log;
    // Position 3 is one past the end of a list of 3. One bad position is enough to leave the list
    // untouched.
    Extensions::Swap(list, 1, 3);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Swap: positions 1 and 3 are not both in a list of 3; nothing swapped"});
}

class RenderTextureCopy : public test::SurfaceFrame {};

TEST_F(RenderTextureCopy, TheTargetComesBackAsAnRgbPictureOfItsSizeRowsFromTheBottom) {
    // The lower half of the shot is green, the upper half the blue background.
    AddSprite("Ground", test::kGreenPixel, {0, -0.5f}, 100);
    auto target = engine::Texture::CreateTarget(40, 20, "shot");
    auto* shot = tw.Create("Shot")->AddComponent<engine::Camera>();
    // Keeps this second camera from counting as the main one; it draws only into its target.
    shot->isMain = false;
    shot->targetTexture = target;
    shot->orthographicSize = 0.25f;
    shot->backgroundColor = {0, 0, 1, 1};
    Frame();
    shot->Render();

    const engine::PixelPicture picture = Extensions::toTexture2D(*target);
    ASSERT_EQ(picture.width, 40);
    ASSERT_EQ(picture.height, 20);
    ASSERT_EQ(picture.channels, 3);
    ASSERT_EQ(picture.pixels.size(), 40u * 20 * 3);
    auto pixel = [&](int x, int y) {
        // Rows are 40 pixels of 3 bytes with row 0 at the bottom, so pixel 20,2 starts at byte (2
        // * 40 + 20) * 3 = 300.
        const std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * 40 + x) * 3];
        return test::Rgb{p[0], p[1], p[2]};
    };
    EXPECT_EQ(pixel(20, 2), test::kGreen);
    EXPECT_EQ(pixel(20, 17), test::kBlue);
    EXPECT_EQ(renderer->backend().target(), nullptr) << "the screen is drawn to again";
}

// Uses no fixture, so no renderer exists. The picture still has the target's size, with all 4 * 2
// * 3 = 24 bytes zero.
TEST(RenderTextureCopyAlone, WithoutARendererThePictureIsBlack) {
    auto target = engine::Texture::CreateTarget(4, 2, "shot");
    const engine::PixelPicture picture = Extensions::toTexture2D(*target);
    EXPECT_EQ(picture.width, 4);
    EXPECT_EQ(picture.height, 2);
    EXPECT_EQ(picture.pixels, std::vector<std::uint8_t>(4 * 2 * 3, 0));
}

}  // namespace
