/*
 * Checks where break opportunities go into text that has too few blanks to wrap. Overlong runs are
 * cut with zero-width spaces, a closing mark late in a run is parted from an opening one by a
 * blank, and Thai marks stay with their letter. The plain tests call LineBreaker directly; the
 * fixture tests go through LanguageWizard, which applies it only for some languages. Lengths are
 * counted in UTF-16 units, so the helpers convert before counting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "LocalisationFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "core/localisation/LineBreaker.h"
#include "engine/util/Utf8.h"

namespace {

using enum DeviceLanguage;
using Localisation = test::Localisation;

// n Hangul syllables, each one UTF-16 unit.
std::string Syllables(int n) {
    std::string word;
    for (int i = 0; i < n; ++i) word += "가";
    return word;
}

constexpr char16_t kZeroWidthSpace = 0x200B;

// Lengths of the runs between blanks and zero-width spaces, in UTF-16 units.
std::vector<std::size_t> RunLengths(const std::string& text) {
    // Starts with one open run, so an empty text gives {0}, and two separators side by side leave
    // a 0 between them.
    std::vector<std::size_t> lengths{0};
    for (const char16_t unit : engine::Utf8ToUtf16(text)) {
        if (unit == u' ' || unit == kZeroWidthSpace) {
            lengths.push_back(0);
        } else {
            ++lengths.back();
        }
    }
    return lengths;
}

// The parts follow length / 16 + 1, with the division's remainder added to the last part. 32 units
// give 3 parts, not 2: 32 / 3 is 10, and the remainder 2 makes the last one 12. Exactly 16 units
// are left whole.
TEST(LineBreaker, CutsARunLongerThanSixteenIntoEqualPartsWithTheRemainderLastByZeroWidthSpaces) {
    struct Case {
        int length;
        std::vector<std::size_t> parts;
    };
    const Case cases[] = {{16, {16}}, {17, {8, 9}}, {32, {10, 10, 12}}, {33, {11, 11, 11}}, {40, {13, 13, 14}}};
    for (const Case& c : cases) {
        const std::string broken = LineBreaker::BreakLines(Syllables(c.length));
        EXPECT_EQ(RunLengths(broken), c.parts) << c.length;
        EXPECT_EQ(broken.find(' '), std::string::npos) << "a cut shows no blank: " << broken;
    }
}

// Blanks split the text into runs that are judged separately, and leading or double blanks must
// survive. The 17 syllables between blanks become 8 and 9.
TEST(LineBreaker, LeavesShortWordsAndRunsOfBlanksAsTheyAre) {
    const std::string words = "머스후프는 긴 여행 뒤에  이 러그에서 낮잠 자는 걸 좋아해요.";
    EXPECT_EQ(LineBreaker::BreakLines(words), words);
    EXPECT_EQ(LineBreaker::BreakLines(" " + Syllables(17) + "  x"), " 가가가가가가가가\u200B가가가가가가가가가  x");
    EXPECT_EQ(LineBreaker::BreakLines(""), "");
}

// Both texts are under 17 units, so no length cut can interfere with the blank being tested.
TEST(LineBreaker, SpacesAClosingMarkFromAnOpeningOneFromTheThirteenthUnitOn) {
    // U+3002 then U+300C: the bracket at position 12 gets a blank before it; at 11 it does not.
    const std::string late = "一二三四五六七八九十一。「好」";
    EXPECT_EQ(LineBreaker::BreakLines(late), "一二三四五六七八九十一。 「好」");
    const std::string early = "一二三四五六七八九十。「好」";
    EXPECT_EQ(LineBreaker::BreakLines(early), early);
}

TEST(LineBreaker, NeverCutsAThaiLetterFromItsMarks) {
    // 28 units: a letter, then nine letters each with a vowel and a tone mark above it. A plain
    // cut at 14 would fall before the vowel of the fifth group.
    const std::string marked = "กกั้กั้กั้กั้กั้กั้กั้กั้กั้";
    const std::string broken = LineBreaker::BreakLines(marked);
    // Without this check the loop below would pass on a text that was never cut.
    EXPECT_NE(broken, marked);
    const std::u16string units = engine::Utf8ToUtf16(broken);
    for (std::size_t i = 0; i + 1 < units.size(); ++i) {
        if (units[i] != kZeroWidthSpace) continue;
        const char16_t next = units[i + 1];
        EXPECT_FALSE(next == 0x0E31 || (next >= 0x0E34 && next <= 0x0E3A) || (next >= 0x0E47 && next <= 0x0E4E))
            << "a cut before the mark at " << i + 1 << " of " << broken;
    }
    // Taking the cuts out again must give the original, so nothing was lost, doubled or reordered.
    std::u16string joined = units;
    std::erase(joined, kZeroWidthSpace);
    EXPECT_EQ(engine::Utf16ToUtf8(joined), marked);
}

// The same Hangul word is used throughout, which shows that the chosen language decides and not
// the script of the text.
TEST_F(Localisation, OnlyChineseKoreanAndThaiTextsGetBreakOpportunities) {
    const std::string longWord = Syllables(17);
    for (const DeviceLanguage language : {ChineseSimplified, Chinese, ChineseTraditional, Korean, Thai}) {
        LanguageWizard::SetLanguage(language);
        EXPECT_EQ(LanguageWizard::BreakLines(longWord), "가가가가가가가가\u200B가가가가가가가가가") << DeviceLanguageName(language);
    }
    for (const DeviceLanguage language : {English, French, Japanese, Faroese, Catalan}) {
        LanguageWizard::SetLanguage(language);
        EXPECT_EQ(LanguageWizard::BreakLines(longWord), longWord) << DeviceLanguageName(language);
    }
}

TEST_F(Localisation, InterfaceTextsComeBrokenInKorean) {
    LanguageWizard::SetLanguage(Korean);
    const std::string cell(Game::Instance().GetRow(Game::rowIds::Rate_Explanation)->_KOR);
    EXPECT_EQ(LanguageWizard::GetGameText(Game::rowIds::Rate_Explanation), LineBreaker::BreakLines(cell));
    LanguageWizard::SetLanguage(Thai);
    const std::string thai(Game::Instance().GetRow(Game::rowIds::Notifications_3)->_THAI);
    const std::string shown = LanguageWizard::GetGameText(Game::rowIds::Notifications_3);
    EXPECT_NE(shown, thai);  // one run of 36 units
    // Only the upper bound is checked, because keeping marks with their letters may move a cut
    // away from the even 12 + 12 + 12.
    for (const std::size_t run : RunLengths(shown)) EXPECT_LE(run, 16u) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ' '), std::count(thai.begin(), thai.end(), ' '))
        << "the cuts show no blanks";
}

}  // namespace
