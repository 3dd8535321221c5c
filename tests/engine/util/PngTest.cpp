/*
 * Encodes small pictures, decodes them again and then feeds the decoder damaged data. Decoded
 * pixels are RGBA, four bytes each, even if RGB was encoded. A refusal gives an empty vector from
 * the encoder or nullopt from the decoder, plus one warning. The tests compare the number of
 * warnings with the number of refusals, so a silent refusal or a doubled warning breaks them.
 */
#include "engine/util/Png.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/util/Log.h"
#include "support/HugeChunkPng.h"
#include "support/Mutator.h"

namespace engine {
namespace {

// 3 x 2 pixels, every byte different, alpha included.
std::vector<std::uint8_t> Pixels(int channels) {
    std::vector<std::uint8_t> pixels;
    // Steps of 11 cannot repeat a byte within 256 values, as 11 is odd. The last of 24 bytes is 23
    // * 11 + 3 = 256, which wraps to 0.
    for (int i = 0; i < 3 * 2 * channels; ++i) pixels.push_back(static_cast<std::uint8_t>(i * 11 + 3));
    return pixels;
}

TEST(PngTest, RgbaRoundTrip) {
    const std::vector<std::uint8_t> rgba = Pixels(4);
    const std::vector<std::uint8_t> png = EncodePng(3, 2, PixelLayout::Rgba, rgba);
    const auto image = DecodePng(png);
    // This must be an ASSERT: the lines below read through the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels, rgba);
}

TEST(PngTest, RgbRowsWithPaddingDecodeOpaque) {
    const std::vector<std::uint8_t> rgb = Pixels(3);
    std::vector<std::uint8_t> padded;  // rows of 9 bytes stored 12 apart, the last one unpadded
    for (int row = 0; row < 2; ++row) {
        padded.insert(padded.end(), rgb.begin() + row * 9, rgb.begin() + row * 9 + 9);
        // 0xEE does not occur in the RGB data, so an encoder that ignored the stride would visibly
        // shift filler into the second row.
        if (row == 0) padded.insert(padded.end(), {0xEE, 0xEE, 0xEE});
    }
    // The buffer holds 12 + 9 = 21 bytes, less than two full strides, because the last row needs
    // no padding.
    const auto image = DecodePng(EncodePng(3, 2, PixelLayout::Rgb, padded, 12));
    ASSERT_TRUE(image);
    std::vector<std::uint8_t> expected;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        expected.insert(expected.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    }
    EXPECT_EQ(image->pixels, expected);
}

TEST(PngTest, EncodeRefusesSizesThatDoNotAddUp) {
    // This holds 3 * 2 * 4 = 24 bytes. A stride of 13 needs 13 + 12 = 25, one too many. The
    // largest case needs 2^34 bytes, a product that becomes 0 in 32 bits and would then seem to
    // fit.
    const std::vector<std::uint8_t> rgba = Pixels(4);
    LogCapture log;
    EXPECT_TRUE(EncodePng(0, 2, PixelLayout::Rgba, rgba).empty());
    EXPECT_TRUE(EncodePng(3, 2, PixelLayout::Rgba, rgba, 8).empty());            // stride below a row
    EXPECT_TRUE(EncodePng(3, 3, PixelLayout::Rgba, rgba).empty());               // buffer too short
    EXPECT_TRUE(EncodePng(3, 2, PixelLayout::Rgba, rgba, 13).empty());           // last row past the end
    EXPECT_TRUE(EncodePng(1 << 20, 1 << 12, PixelLayout::Rgba, rgba).empty());   // too big for stb
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 5u);
}

TEST(PngTest, CorruptDataDecodesToNothing) {
    const std::vector<std::uint8_t> png = EncodePng(3, 2, PixelLayout::Rgba, Pixels(4));
    ASSERT_GT(png.size(), 40u);
    std::vector<std::uint8_t> badHeader = png;
    badHeader[1] = 'J';
    const std::vector<std::uint8_t> cases[] = {
        {},
        {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'},
        {png.begin(), png.begin() + 8},               // the signature alone
        {png.begin(), png.begin() + png.size() / 2},  // cut off
        badHeader,
    };
    LogCapture log;
    for (const auto& bytes : cases) EXPECT_EQ(DecodePng(bytes), std::nullopt) << bytes.size() << " bytes";
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), std::size(cases));
}

TEST(PngTest, AChunkClaimingTwoGigabytesIsRefusedWithAWarning) {
    // stb keeps the last failure's reason for each thread and names none for this damage: a new
    // thread shows what the game's first failed picture would.
    LogCapture log;
    // It starts with a value, so the nullopt expected below can come only from the call in the
    // thread.
    std::optional<RgbaImage> image = RgbaImage{};
    std::thread([&] { image = DecodePng(test::HugeChunkPng()); }).join();
    EXPECT_EQ(image, std::nullopt);
    EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"PNG: cannot decode the picture (damaged data)"});
}

TEST(PngTest, DamagedPicturesDecodeWholeOrNotAtAllWithAWarning) {
    const std::vector<std::uint8_t> good = EncodePng(3, 2, PixelLayout::Rgba, Pixels(4));
    test::Mutator mutator(14);
    LogCapture log;
    std::size_t failures = 0;
    for (int i = 0; i < 3000; ++i) {
        // Some damage leaves a readable picture, so both outcomes are accepted. What does decode
        // must have a positive size and a buffer that matches it, since callers index pixels by
        // width and height.
        const std::vector<std::uint8_t> bytes = mutator.Damage(good);
        const auto image = DecodePng(bytes);
        if (!image) {
            ++failures;
            continue;
        }
        ASSERT_GT(image->width, 0);
        ASSERT_GT(image->height, 0);
        ASSERT_EQ(image->pixels.size(), std::size_t(image->width) * std::size_t(image->height) * 4);
    }
    // With no failure at all, the comparison of warnings below would hold as 0 == 0 and prove
    // nothing.
    EXPECT_GT(failures, 0u);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), failures);
}

}  // namespace
}  // namespace engine
