/*
 * Checks the Base64 encoder and decoder with known texts, with all 256 byte values and with
 * malformed input. Decoding is strict: it gives the bytes or nullopt and does not skip or repair
 * bad characters. An empty text is valid and decodes to zero bytes, which is not the same as
 * nullopt.
 */
#include "engine/util/Base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, KnownTextsRoundTrip) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(EncodeBase64(Bytes(plain)), encoded);
        EXPECT_EQ(DecodeBase64(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
    const std::string text = EncodeBase64(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(DecodeBase64(text), all);
}

TEST(Base64Test, DecodeRejectsAnythingNotStrictlyEncoded) {
    // In "Zh==" the second digit is 33, binary 100001. Its low four bits belong to no byte and
    // must be zero, or several texts would decode to the same data.
    const char* cases[] = {
        "Zg=",        // length
        "Zm9vYmF",    // length
        "Zg==Zm8=",   // padding before the end
        "Zm=v",       // padding inside a group
        "====",       // padding only
        "A===",       // too much padding
        "Zm9v\nYmFy", // white space
        "Zm9 ",       // white space
        "Zm-v",       // URL-safe alphabet
        "Zh==",       // padding bits set
        "Zm9=",       // padding bits set
    };
    for (const char* text : cases) EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
    // The explicit length of 4 keeps the NUL in the view. Built from a plain C string, it would
    // end after three characters and test the length rule instead.
    EXPECT_EQ(DecodeBase64(std::string_view("Zm9\0", 4)), std::nullopt);
}

}  // namespace
}  // namespace engine
