/*
 * Covers three pieces that feed textured drawing: splitting a scrolled texture rectangle into
 * parts, building a dissolve mask from a gradient, and storing named material parameters. The
 * wrapping test is table driven, while the two dissolve tests share the gradient built by a
 * helper. None of them needs a renderer; the mask is read straight from its texture's pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/DissolveMask.h"
#include "engine/render/Material.h"
#include "engine/render/UvWrap.h"

namespace {

using engine::Rect;

// One row of the table: the rectangle asked for and the parts it must split into. In a part, uv
// lies inside a single copy of the texture, and area says which fraction of the drawn rectangle it
// fills.
struct WrapCase {
    const char* name;
    Rect uv;
    std::vector<engine::UvPart> parts;
};

class UvWrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(UvWrapping, ScrolledRectanglesSplitIntoPartsInsideOneCopy) {
    const auto parts = engine::WrapUv(GetParam().uv);
    // Stops the test on a wrong count, because the loop indexes the expected list by the actual
    // one.
    ASSERT_EQ(parts.size(), GetParam().parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& got = parts[i];
        const auto& want = GetParam().parts[i];
        EXPECT_NEAR(got.uv.x, want.uv.x, 1e-5f);
        EXPECT_NEAR(got.uv.width, want.uv.width, 1e-5f);
        EXPECT_NEAR(got.uv.y, want.uv.y, 1e-5f);
        EXPECT_NEAR(got.area.x, want.area.x, 1e-5f);
        EXPECT_NEAR(got.area.width, want.area.width, 1e-5f);
        EXPECT_NEAR(got.area.height, want.area.height, 1e-5f);
    }
}

// Parts come left to right, then row by row in y. For NegativeOffsetWraps, -0.25 becomes 0.75,
// leaving 0.25 of texture before the edge; that is half of the 0.5 asked for, so the first area is
// 0.5 wide. A rectangle with no width gives no parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, UvWrapping,
    ::testing::Values(
        WrapCase{"Whole", {0, 0, 1, 1}, {{{0, 0, 1, 1}, {0, 0, 1, 1}}}},
        WrapCase{"ScrolledRight", {0.75f, 0, 1, 1}, {{{0.75f, 0, 0.25f, 1}, {0, 0, 0.25f, 1}}, {{0, 0, 0.75f, 1}, {0.25f, 0, 0.75f, 1}}}},
        WrapCase{"NegativeOffsetWraps", {-0.25f, 0, 0.5f, 1}, {{{0.75f, 0, 0.25f, 1}, {0, 0, 0.5f, 1}}, {{0, 0, 0.25f, 1}, {0.5f, 0, 0.5f, 1}}}},
        WrapCase{"BothAxes", {0.5f, 0.5f, 1, 1},
                 {{{0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f}}, {{0, 0.5f, 0.5f, 0.5f}, {0.5f, 0, 0.5f, 0.5f}},
                  {{0.5f, 0, 0.5f, 0.5f}, {0, 0.5f, 0.5f, 0.5f}}, {{0, 0, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}}},
        WrapCase{"Empty", {0.2f, 0, 0, 1}, {}}),
    [](const auto& info) { return info.param.name; });

// A gradient from black on the left to white on the right, 8 pixels wide.
std::shared_ptr<engine::Texture> Gradient() {
    engine::RgbaImage image{8, 1, {}};
    for (int x = 0; x < 8; ++x) {
        // Multiplying before dividing keeps the integer steps even and ends exactly on 255: 0, 36,
        // 72 and so on up to 7 * 255 / 7.
        const auto v = static_cast<std::uint8_t>(x * 255 / 7);
        image.pixels.insert(image.pixels.end(), {v, v, v, 255});
    }
    return engine::Texture::FromImage(image);
}

TEST(Dissolve, TheThresholdCoversTheScreenWhereTheGradientIsBelowIt) {
    engine::DissolveMask mask;
    const auto gradient = Gradient();
    // At threshold 0 there is nothing to cover and the result is null, so a caller has to check
    // before drawing.
    EXPECT_EQ(mask.Update(nullptr, *gradient, 0, 540, 960), nullptr);  // clear
    const engine::Texture* half = mask.Update(nullptr, *gradient, 0.5f, 540, 960);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width(), 135);  // a quarter of the drawn size
    EXPECT_EQ(half->height(), 240);
    // Four bytes per pixel with alpha last. Column 134 is the last of the 135 in the first row,
    // where the gradient is brightest.
    const auto& px = half->image().pixels;
    EXPECT_EQ(px[3], 255);                        // left: covered
    EXPECT_EQ(px[(134) * 4 + 3], 0);              // right: still clear
    const engine::Texture* full = mask.Update(nullptr, *gradient, 1, 540, 960);
    // Visits alpha bytes only. At threshold 1 even the white end, which equals the threshold, must
    // be covered.
    for (std::size_t i = 3; i < full->image().pixels.size(); i += 4) ASSERT_EQ(full->image().pixels[i], 255);
}

TEST(Dissolve, TheMaskIsOnlyRecomputedWhenSomethingChanged) {
    engine::DissolveMask mask;
    const auto gradient = Gradient();
    const engine::Texture* first = mask.Update(nullptr, *gradient, 0.5f, 100, 100);
    // The number is copied before the next Update. Comparing versions shows whether the pixels
    // were rewritten, which comparing pointers would not.
    const auto version = first->version();
    EXPECT_EQ(mask.Update(nullptr, *gradient, 0.5f, 100, 100)->version(), version);
    EXPECT_NE(mask.Update(nullptr, *gradient, 0.6f, 100, 100)->version(), version);
}

TEST(MaterialParameters, NamedFloatsAndTexturesReadBackAndDefaultToNothing) {
    engine::Material material;
    EXPECT_EQ(material.GetFloat("_Threshold"), 0.0f);
    EXPECT_FALSE(material.HasProperty("_Threshold"));
    material.SetFloat("_Threshold", 0.25f);
    material.SetTexture("_FadeTex", Gradient());
    EXPECT_EQ(material.GetFloat("_Threshold"), 0.25f);
    EXPECT_TRUE(material.GetTexture("_FadeTex"));
    // A clone has its own values: writing 1 to it leaves 0.25 in the source.
    auto copy = material.Clone();
    copy->SetFloat("_Threshold", 1);
    EXPECT_EQ(material.GetFloat("_Threshold"), 0.25f);
}

}  // namespace
