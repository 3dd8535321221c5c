/*
 * Covers trimming, case mapping and conversion between UTF-8, UTF-16 and code points. Conversions
 * do not fail on bad input: broken bytes, lone surrogates and values past U+10FFFF turn into
 * U+FFFD. The number of replacements is part of the contract, and decoding, counting, UTF-16
 * conversion and upper-casing must agree on it, so the table of invalid input runs through them
 * all.
 */
#include "engine/util/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// These are the characters with Unicode's White_Space property. From 0x85 on they take two or
// three bytes in UTF-8, so trimming has to work on whole characters rather than bytes.
const char32_t kWhiteSpace[] = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                                0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                                0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

std::string Text(std::u32string_view codePoints) { return EncodeUtf8(codePoints); }

TEST(Utf8Test, TrimRemovesEveryWhiteSpaceCharacterFromBothEnds) {
    std::u32string all;
    for (char32_t c : kWhiteSpace) {
        const std::u32string one(1, c);
        // One character in front and two behind show that trimming goes on until it meets
        // something else.
        EXPECT_EQ(Trim(Text(one + U"are back!" + one + one)), "are back!") << std::hex << unsigned(c);
        EXPECT_EQ(Trim(Text(U"a" + one + U"b")), Text(U"a" + one + U"b"));  // inside stays
        all += c;
    }
    EXPECT_EQ(Trim(Text(all)), "");
    EXPECT_EQ(Trim(Text(all + U"x" + all)), "x");
    EXPECT_EQ(Trim(""), "");
}

TEST(Utf8Test, TrimKeepsWhatIsNotWhiteSpace) {
    // Zero-width space, byte-order mark, and a broken byte are not white space.
    EXPECT_EQ(Trim(Text(U"\u200Bx\uFEFF ")), Text(U"\u200Bx\uFEFF"));
    // 0xFF cannot occur in valid UTF-8, yet Trim returns it unchanged instead of replacing it with
    // U+FFFD as decoding does.
    EXPECT_EQ(Trim(" \xFF "), "\xFF");
}

TEST(Utf8Test, InvariantCaseMapping) {
    const std::pair<const char*, const char*> pairs[] = {
        {"hello world 123!", "HELLO WORLD 123!"},
        {"àéîõüçøþ", "ÀÉÎÕÜÇØÞ"},
        {"ąčďěłńőřśšźžĳ", "ĄČĎĚŁŃŐŘŚŠŹŽĲ"},
        {"αβγδ άέήίόύώ", "ΑΒΓΔ ΆΈΉΊΌΎΏ"},
        {"привет ёж їє", "ПРИВЕТ ЁЖ ЇЄ"},
        {"日本語 ไทย", "日本語 ไทย"},
    };
    for (const auto& [lower, upper] : pairs) {
        EXPECT_EQ(ToUpperInvariant(lower), upper);
        EXPECT_EQ(ToLowerInvariant(upper), lower);
    }
    // One-way and culture-free cases: no Turkish dotted I, no final-sigma context, ß has no single capital.
    EXPECT_EQ(ToUpperInvariant("i ı ÿ ς ß ſ"), "I I Ÿ Σ ß S");
    // These cannot join the table above, as they do not map back: i and ı share the capital I, and
    // σ and ς share Σ. İ becomes a plain i with no combining dot.
    EXPECT_EQ(ToLowerInvariant("I İ Ÿ ΣΑΣ"), "i i ÿ σασ");
}

TEST(Utf8Test, Utf16RoundTripCountsAstralCharactersAsTwoUnits) {
    const std::string text = "a😀b𝄞Ж";
    const std::u16string units = Utf8ToUtf16(text);
    // U+1F600 less 0x10000 is 0xF600. Its upper bits, 0x3D, are added to 0xD800 and its low ten
    // bits, 0x200, to 0xDC00, giving D83D DE00.
    EXPECT_EQ(units, (std::u16string{u'a', 0xD83D, 0xDE00, u'b', 0xD834, 0xDD1E, 0x0416}));
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(CodePointCount(text), 5u);
    EXPECT_EQ(DecodeUtf8(text), U"a😀b𝄞Ж");
    EXPECT_EQ(EncodeUtf8(U"a😀b𝄞Ж"), text);

    // Unpaired surrogates: high at the end, high before a non-surrogate, low alone.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'x', 0xD800}), Text(U"x\uFFFD"));
    // The x after the lone high surrogate must survive: a failed pair uses up one unit, not two.
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'x', 0xDC00}), Text(U"\uFFFDx\uFFFD"));
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000, U'A'}), Text(U"\uFFFD\uFFFDA"));
}

TEST(Utf8Test, InvalidUtf8ReadsAsReplacementCharacters) {
    // A sequence that is valid as far as it goes counts as one error, so E2 82 gives one U+FFFD.
    // After E0 the next byte must be A0 to BF, so in E0 80 80 each byte fails alone and gives
    // three. The last literal is split because b would otherwise be read as a further hex digit of
    // \xAC.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\xFF", U"\uFFFD"},
        {"\x80x", U"\uFFFDx"},                            // stray continuation
        {"\xC0\x80", U"\uFFFD\uFFFD"},                    // overlong NUL
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},          // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},          // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xE2\x82", U"\uFFFD"},                          // cut short at the end
        {"\xF0\x9F\x98x", U"\uFFFDx"},                    // cut short before a letter
        {"a\xE2\x82\xAC" "b", U"a€b"},                       // valid, for contrast
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), expected);
        EXPECT_EQ(CodePointCount(bytes), expected.size());
        // Bad bytes are already U+FFFD after the first step, so the way back yields the encoded
        // replacements and not the original bytes.
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(bytes)), EncodeUtf8(expected));
        EXPECT_EQ(ToUpperInvariant(bytes), ToUpperInvariant(EncodeUtf8(expected)));
    }
}

}  // namespace
}  // namespace engine
