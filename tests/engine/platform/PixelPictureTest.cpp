/*
 * Checks that a picture encoded as PNG and decoded again keeps its pixels, alpha and bottom-first
 * rows, and that a buffer too short for its size is not encoded.
 */
#include <gtest/gtest.h>

#include "engine/platform/PixelPicture.h"

using namespace engine;

TEST(PixelPicture, APngKeepsTheBottomRowAtTheBottom) {
    // 1 x 3 RGBA, rows from the bottom: red, green, blue.
    const PixelPicture picture{1, 3, 4, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128}};
    const auto png = picture.EncodePng();
    ASSERT_TRUE(png);
    std::string why;
    const auto back = PixelPicture::Decode(*png, 3, why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->pixels, picture.pixels);
    EXPECT_FALSE((PixelPicture{2, 2, 3, {1, 2, 3}}.EncodePng())) << "a buffer shorter than its size";
}
