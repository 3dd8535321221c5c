/*
 * Checks text from parsing to pixels: ParseRichText turns a string into runs, LayOutText splits
 * those into lines and pieces by face, and a Label draws the result. Some tests inspect the layout
 * alone, others step a frame, capture the screen and measure where ink landed. Expected widths are
 * measured with the same font the layout uses, so they do not depend on exact glyph sizes.
 * FontLibrary's search folders are shared by all tests, so a test that changes them puts them
 * back.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineBreakRules.h"
#include "engine/ui/RichText.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"
#include "UiFrame.h"
#include "support/TempFolder.h"

namespace {

using engine::Vec2;

// The starting values are chosen so that the first lit pixel replaces all four bounds; right stays
// -1 when nothing was found, which is what any() tests.
struct Ink {
    int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
    bool any() const { return right >= 0; }
};

// Where the picture is not black.
Ink InkOf(const engine::PixelPicture& p, int channel = -1) {
    Ink ink;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * p.channels];
            // Without a channel, a faint edge in red, green or blue counts as ink. With one, only
            // that channel is looked at and has to be above half, so a test can tell colours
            // apart.
            const bool on = channel < 0 ? (px[0] > 40 || px[1] > 40 || px[2] > 40) : px[channel] > 128;
            if (!on) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            // Screen captures have row 0 at the bottom of the screen, so the smallest y really is
            // the lowest ink.
            ink.bottom = std::min(ink.bottom, y), ink.top = std::max(ink.top, y);
        }
    }
    return ink;
}

// Renders one run of a font and finds its ink (rows from the top of the run).
Ink RunInk(engine::Font& font, const std::string& text, int size) {
    // A run that cannot be rendered gives an empty Ink, so callers check any() before they compare
    // bounds.
    const auto texture = font.Render(text, size);
    Ink ink;
    if (!texture) return ink;
    const auto& image = texture->image();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Coverage is in the fourth byte, the alpha, so the text colour plays no part.
            if (image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] < 100) continue;
            ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
            // Rows count downwards here, so bottom holds the highest ink: a smaller value means a
            // taller run.
            ink.bottom = std::min(ink.bottom, y), ink.top = std::max(ink.top, y);
        }
    }
    return ink;
}

class Text : public test::UiFrame {
protected:
    // Adds a new label on each call. The colour keeps its default, so tests that look for ink set
    // it themselves. The font is null if the library cannot open the language's face.
    engine::Label* MakeLabel(const char* language, std::string text, Vec2 centre, Vec2 size, float fontSize = 32) {
        auto* label = Element("Label", centre, size)->AddComponent<engine::Label>();
        label->font = engine::FontLibrary::ForLanguage(language);
        label->fontSize = fontSize;
        label->SetText(std::move(text));
        return label;
    }
    // Reads what was last drawn, so a changed label needs a Frame() before this shows it.
    engine::PixelPicture Screen() { return engine::ScreenCapture::ReadWholeScreen(3); }
};

TEST_F(Text, ThaiMarksSitAboveTheirConsonantWithoutAdvancing) {
    auto thai = engine::FontLibrary::ForLanguage("THAI");
    ASSERT_TRUE(thai);
    // The tone mark has no advance of its own: the pair is as wide as the consonant alone.
    EXPECT_EQ(thai->Measure("น้", 48), thai->Measure("น", 48));
    const Ink base = RunInk(*thai, "น", 48), marked = RunInk(*thai, "น้", 48);
    ASSERT_TRUE(base.any() && marked.any());
    EXPECT_LT(marked.bottom, base.bottom - 5);  // ink well above the consonant's top (rows from the top)
    // Sara am after a mai tho: the tone mark rides over the nikhahit, not into it.
    const Ink stacked = RunInk(*thai, "น้ำ", 48);
    EXPECT_LT(stacked.bottom, marked.bottom);
}

TEST_F(Text, ThaiDigitsAndPunctuationComeFromTheThaiLatinFace) {
    auto thai = engine::FontLibrary::ForLanguage("THAI");
    ASSERT_TRUE(thai);
    EXPECT_FALSE(thai->HasGlyph(U'1'));  // why the second face is there
    // A width of 0 turns wrapping off, so only the change of face can split this line, into the
    // Thai word and "100!".
    const engine::TextLayout layout = engine::LayOutText(engine::ParseRichText("ราคา100!", true), thai.get(), 32, 0);
    EXPECT_EQ(layout.missingGlyphs, 0);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.lines[0].pieces.size(), 2u);
    EXPECT_EQ(layout.lines[0].pieces[0].font, thai.get());
    EXPECT_EQ(layout.lines[0].pieces[1].text, "100!");
    EXPECT_NE(layout.lines[0].pieces[1].font, thai.get());
}

TEST_F(Text, CjkLinesHaveEveryGlyphInTheirOwnFace) {
    struct Case {
        const char* language;
        const char* text;
    };
    for (const Case& c : {Case{"JPN", "おかえりなさい、ペットたち！"}, Case{"KOR", "다시 오신 것을 환영합니다"},
                          Case{"CN_Simplified", "欢迎回来，宠物们！"}, Case{"CN_Taiwan", "歡迎回來，寵物們！"},
                          Case{"CN_HongKong", "歡迎回來"}}) {
        auto font = engine::FontLibrary::ForLanguage(c.language);
        ASSERT_TRUE(font) << c.language;
        // A fallback face could also bring missingGlyphs to 0, so the language's own face is asked
        // for each character first.
        for (char32_t code : engine::DecodeUtf8(c.text)) {
            if (code == U' ') continue;
            EXPECT_TRUE(font->HasGlyph(code)) << c.language << " U+" << std::hex << int(code);
        }
        const auto layout = engine::LayOutText(engine::ParseRichText(c.text, true), font.get(), 32, 0);
        EXPECT_EQ(layout.missingGlyphs, 0) << c.language;
        EXPECT_TRUE(RunInk(*font, c.text, 32).any()) << c.language;
    }
}

TEST_F(Text, GlyphsAFontLacksAreDrawnWithTheFallbackFace) {
    auto latin = engine::FontLibrary::ForLanguage("EN");
    ASSERT_TRUE(latin);
    const auto layout = engine::LayOutText(engine::ParseRichText("Cat 猫", true), latin.get(), 32, 0);
    EXPECT_EQ(layout.missingGlyphs, 0);
    ASSERT_EQ(layout.lines[0].pieces.size(), 3u);  // "Cat", the blank, "猫"
    // The layout finds a face per character: the Latin font keeps "Cat" and another face supplies
    // the ideograph.
    EXPECT_NE(layout.lines[0].pieces[2].font, latin.get());
}

// A fallback face opens when a text first needs a glyph of it: Latin texts never open the CJK
// collection or the Thai faces (here: files that would not open, and say so only once asked).
TEST_F(Text, FallbackFacesOpenOnlyWhenATextNeedsThem) {
    test::TempFolder fonts;
    // Only the Latin face is real in this folder, so EN can open while an attempt to open a
    // fallback face fails and leaves a log line.
    std::filesystem::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", fonts / "NotoSans-Regular.ttf");
    for (const char* broken : {"NotoSansCJK-Regular.ttc", "NotoSansThai-Regular.ttf", "Loma.ttf"}) {
        std::ofstream(fonts / broken) << "not a font";
    }
    engine::FontLibrary::SetSearchFolders({fonts.Path().string()});
    engine::LogCapture log;
    auto latin = engine::FontLibrary::ForLanguage("EN");
    ASSERT_TRUE(latin);
    EXPECT_EQ(engine::LayOutText(engine::ParseRichText("Cat", true), latin.get(), 32, 0).missingGlyphs, 0);
    // "Cat" needs no fallback, so an error logged by now would mean that a fallback was opened too
    // early.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(engine::LayOutText(engine::ParseRichText("猫猫", true), latin.get(), 32, 0).missingGlyphs, 2);
    // Two glyphs are missing but three errors are logged: one for each broken file, not one for
    // each glyph that asked.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).size(), 3u) << "each of the three fallbacks, once";
    // SetUp sets the languages but not the folders, so the usual ones are put back here for the
    // tests that follow.
    engine::FontLibrary::SetSearchFolders(
        {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/tlwg"});
}

TEST_F(Text, LinesWrapAtBlanksAndThePreferredHeightCountsThem) {
    auto* label = MakeLabel("EN", "one two three", {270, 480}, {10, 100});
    const float line = label->layout().lineHeight;
    ASSERT_GT(line, 0);
    const auto font = label->font;
    const float oneTwo = static_cast<float>(font->Measure("one two", 32));
    // One pixel of slack lets "one two" fit, which leaves "three" for a second line.
    EXPECT_EQ(label->GetPreferredHeight(oneTwo + 1), 2 * line);
    EXPECT_EQ(label->GetPreferredHeight(10000), line);
    EXPECT_EQ(label->GetPreferredHeight(1), 3 * line);  // a word wider than the line stands alone
    label->SetText("첫째줄\n둘째");
    // A line end in the text breaks even where there is ample width. The Hangul comes from a
    // fallback face, yet the height is still counted in lines of the label's own font.
    EXPECT_EQ(label->GetPreferredHeight(10000), 2 * line);
}

// The text of each line of a layout, blanks included.
std::vector<std::string> LineTexts(const engine::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const engine::TextLine& line : layout.lines) {
        std::string text;
        // A line is split into pieces at blanks and at changes of face, so they are joined again
        // for comparison.
        for (const engine::TextPiece& piece : line.pieces) text += piece.text;
        lines.push_back(text);
    }
    return lines;
}

TEST_F(Text, ChineseAndJapaneseWrapBetweenCharactersButNeverBeforeAClosingOrAfterAnOpeningMark) {
    auto font = engine::FontLibrary::ForLanguage("JPN");
    ASSERT_TRUE(font);
    const float ideograph = static_cast<float>(font->Measure("一", 32));
    struct Case {
        const char* text;
        int ideographsWide;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"一二三四五六七", 3, {"一二三", "四五六", "七"}},
        {"一二三。四五", 3, {"一二", "三。四", "五"}},  // 。 may not start a line
        {"はい いいえ", 3, {"はい", "いいえ"}},         // a blank wins over a place between characters
        {"Doggoのおうち", 2, {"Doggo", "のお", "うち"}},  // a Latin word stays whole
    };
    for (const Case& c : cases) {
        // The extra pixel absorbs rounding: the given number of ideographs fits, and one more does
        // not.
        const float width = ideograph * static_cast<float>(c.ideographsWide) + 1;
        const auto layout = engine::LayOutText(engine::ParseRichText(c.text, true), font.get(), 32, width);
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text;
        // The blank at a wrap is missing from both lines but still counted: "はい いいえ" shows five
        // characters and counts six. Character limits therefore stay in step with the text.
        EXPECT_EQ(layout.glyphCount, static_cast<int>(engine::DecodeUtf8(c.text).size())) << c.text;
    }
    // At every width, no line starts with a closing mark nor ends with an opening one.
    const std::string marks = "雲が「やきもち」を焼く（ほど）、ふかふか！のクッション。";
    for (int wide = 3; wide <= 8; ++wide) {  // "ど）、" is the widest piece that cannot be cut
        const float width = ideograph * static_cast<float>(wide) + 1;
        const auto layout = engine::LayOutText(engine::ParseRichText(marks, true), font.get(), 32, width);
        // The text has 28 characters, so even the widest setting has to break it; otherwise the
        // checks below would see only the two ends of the text.
        EXPECT_GT(layout.lines.size(), 1u) << wide;
        for (const std::string& line : LineTexts(layout)) {
            const std::u32string codes = engine::DecodeUtf8(line);
            ASSERT_FALSE(codes.empty()) << wide;
            EXPECT_FALSE(engine::LineBreakRules::MayNotStartLine(codes.front())) << wide << ": " << line;
            EXPECT_FALSE(engine::LineBreakRules::MayNotEndLine(codes.back())) << wide << ": " << line;
        }
        // Keeping a mark with its neighbour must move characters to the next line, never let a
        // line run over its width.
        for (const engine::TextLine& line : layout.lines) EXPECT_LE(line.width, width) << wide;
    }
    // Unwrapped, a line stays one run of its face.
    const auto whole = engine::LayOutText(engine::ParseRichText("一二三四五六七", true), font.get(), 32, 0);
    ASSERT_EQ(whole.lines.size(), 1u);
    EXPECT_EQ(whole.lines[0].pieces.size(), 1u);
}

TEST_F(Text, AZeroWidthSpaceIsAPlaceToWrapThatShowsNothing) {
    auto thai = engine::FontLibrary::ForLanguage("THAI");
    ASSERT_TRUE(thai);
    const std::string text = "สวัสดี\u200Bครับผม";
    const float first = static_cast<float>(thai->Measure("สวัสดี", 32));
    const float whole = static_cast<float>(thai->Measure("สวัสดีครับผม", 32));
    const auto oneLine = engine::LayOutText(engine::ParseRichText(text, true), thai.get(), 32, 0);
    ASSERT_EQ(oneLine.lines.size(), 1u);
    // The invisible space may add no width: the line is as wide as the same words without it, give
    // or take rounding.
    EXPECT_NEAR(oneLine.width, whole, 2);
    EXPECT_EQ(LineTexts(oneLine), std::vector<std::string>{"สวัสดีครับผม"});
    // Six characters, the zero-width space and six more. The shown text has only twelve, so the
    // two numbers differ on purpose.
    EXPECT_EQ(oneLine.glyphCount, 13);  // counted as the text counts it
    // There is room for the first word only, so the line has to break at the zero-width space.
    const auto wrapped = engine::LayOutText(engine::ParseRichText(text, true), thai.get(), 32, first + 2);
    EXPECT_EQ(LineTexts(wrapped), (std::vector<std::string>{"สวัสดี", "ครับผม"}));
    EXPECT_EQ(wrapped.missingGlyphs, 0);
}

TEST_F(Text, AShrinkingLabelFitsItsRectangleAndKeepsItsSizeWhenItFits) {
    auto* counter = MakeLabel("EN", "2,147,483,647", {270, 480}, {120, 40}, 36);
    counter->wordWrap = false;
    counter->enableAutoSizing = true;
    // With wrapping off the width is the limit, so the number can only fit by getting smaller;
    // half a pixel is allowed for rounding.
    EXPECT_LE(counter->layout().width, 120.5f);
    EXPECT_LT(counter->layout().lineHeight, counter->font->LineHeight(36));
    counter->SetText("19");
    // Fitting starts again from fontSize for each text. If it started from the last shrunken size,
    // a short text after a long one would stay small.
    EXPECT_EQ(counter->layout().lineHeight, counter->font->LineHeight(36));
    // Wrapped, it shrinks until its lines fit the height.
    auto* card = MakeLabel("JPN", "どんな家にもドアは必要。魔法の家でもね。雲がやきもちを焼くほどふかふか。", {270, 300},
                           {200, 60}, 24);
    card->enableAutoSizing = true;
    EXPECT_LE(card->layout().height(), 60.5f);
    EXPECT_LE(card->layout().width, 200.5f);
}

TEST_F(Text, TheVisibleCharacterLimitCountsGlyphsNotTags) {
    auto* label = MakeLabel("EN", "<color=#FF0000>ab</color>c<sprite=3>d", {270, 480}, {500, 60}, 48);
    label->color = {1, 1, 1, 1};
    // "ab", "c", the sprite and "d": a sprite counts as one character, a tag as none.
    EXPECT_EQ(label->characterCount(), 5);
    Frame();
    const Ink all = InkOf(Screen());
    label->maxVisibleCharacters = 2;
    Frame();
    const Ink two = InkOf(Screen());
    const Ink red = InkOf(Screen(), 0);
    ASSERT_TRUE(all.any() && two.any());
    EXPECT_LT(two.right, all.right - 40);
    // "c" and "d" are white and would light the green channel, so an empty green channel shows
    // that the limit cut right after "ab".
    EXPECT_EQ(InkOf(Screen(), 1).any(), false);  // only the red "ab" shows: no green or white
    EXPECT_TRUE(red.any());
    // Zero hides the whole text; it does not mean "no limit".
    label->maxVisibleCharacters = 0;
    Frame();
    EXPECT_FALSE(InkOf(Screen()).any());
}

TEST_F(Text, TagsAPlayerTypedAreShownAsTheyStand) {
    auto* label = MakeLabel("EN", "<color=red>Rex</color>", {270, 480}, {500, 60});
    EXPECT_EQ(label->characterCount(), 3);
    label->richText = false;
    // With tags off the raw string is counted: 11 for the opening tag, 3 for the name and 8 for
    // the closing tag.
    EXPECT_EQ(label->characterCount(), 22);
    const auto runs = engine::ParseRichText("<b>x</b><wave>y</wave><noparse><sprite=1></noparse>", true);
    std::string shown;
    for (const auto& run : runs) shown += run.text;
    // The known tag disappears, the unknown one stays as text, and noparse drops its own tags
    // while it keeps the sprite tag inside as text.
    EXPECT_EQ(shown, "x<wave>y</wave><sprite=1>");
}

TEST(PlainText, AnyTextShowsAsItStandsAndTheTagsAfterItStillCount) {
    // Beside a plain name these are texts that close a noparse early, open one, or break off
    // inside a tag just before the real one that is appended.
    for (const char* typed : {"Zed", "<b>Zed</b>", "<sprite=3>", "</noparse><b>x", "a<", "<<b>>", "<noparse>",
                              "x</noparse", "<color=red>R", "</noparse></noparse>"}) {
        SCOPED_TRACE(typed);
        const auto runs = engine::ParseRichText(engine::PlainText(typed) + "<sprite=51>", true);
        std::string shown;
        for (const auto& run : runs) {
            // Only text runs are collected, so a typed "<sprite=3>" that was taken for a sprite
            // would be absent and fail the comparison.
            if (run.kind == engine::TextRun::Kind::Text) shown += run.text;
        }
        EXPECT_EQ(shown, typed);
        ASSERT_FALSE(runs.empty());
        // The appended sprite must still be the last run; a noparse left open by the typed text
        // would turn it into plain characters.
        EXPECT_EQ(runs.back().kind, engine::TextRun::Kind::Sprite);
        EXPECT_EQ(runs.back().sprite, 51);
    }
    EXPECT_EQ(engine::PlainText("Biscuit"), "Biscuit") << "a name without tags is left alone";
}

TEST_F(Text, AlignmentPlacesTheLineInTheRectangle) {
    auto* label = MakeLabel("EN", "Hi", {270, 480}, {400, 60}, 40);
    label->color = {1, 1, 1, 1};
    label->alignment = engine::TextAlign::Center;
    Frame();
    const Ink centred = InkOf(Screen());
    // The label is 400 wide around x = 270, so its edges are at 70 and 470. The tolerances leave
    // room for the blank margin beside a glyph.
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 270, 4);
    label->alignment = engine::TextAlign::Right;
    Frame();
    EXPECT_NEAR(InkOf(Screen()).right, 470, 6);
    label->alignment = engine::TextAlign::Left;
    Frame();
    EXPECT_NEAR(InkOf(Screen()).left, 70, 6);
}

TEST_F(Text, JustifiedLinesFillTheWidthButTheLastStaysRagged) {
    auto* label = MakeLabel("KOR", "가 나 다 라 마 바 사 아 자", {270, 480}, {300, 200}, 40);
    label->color = {1, 1, 1, 1};
    label->alignment = engine::TextAlign::Justified;
    // The last line is never stretched, so at least two lines are needed for one of them to be
    // justified.
    ASSERT_GE(label->layout().lines.size(), 2u);
    Frame();
    const engine::PixelPicture screen = Screen();
    const Ink all = InkOf(screen);
    EXPECT_NEAR(all.left, 120, 6);
    EXPECT_NEAR(all.right, 420, 8);  // the first line reaches the right edge
    // The last line (at the bottom of the ink) ends well short of it.
    engine::PixelPicture lastLine = engine::ScreenCapture::Read({0, all.bottom, 540, 20}, 3);
    EXPECT_LT(InkOf(lastLine).right, 380);
}

TEST_F(Text, AnOutlineMaterialDrawsAroundTheGlyphs) {
    auto* label = MakeLabel("EN", "O", {270, 480}, {200, 100}, 60);
    label->color = {1, 0, 0, 1};
    Frame();
    const Ink plain = InkOf(Screen());
    label->fontMaterial = std::make_shared<engine::FontMaterial>();
    label->fontMaterial->outlineWidth = 4;
    label->fontMaterial->outlineColor = {0, 1, 0, 1};
    Frame();
    // The letter is pure red and the outline pure green, so the green channel shows the outline
    // alone. It has to reach further left than the plain letter did.
    const Ink outline = InkOf(Screen(), 1);
    ASSERT_TRUE(outline.any());
    EXPECT_LT(outline.left, plain.left);
}

TEST_F(Text, AMissingFontIsReportedAndItsTextStillShows) {
    engine::LogCapture log;
    engine::FontLibrary::SetSearchFolders({"/nonexistent-fonts"});
    auto* label = MakeLabel("EN", "Hello", {270, 480}, {300, 60});
    // A missing face leaves the label without a font instead of failing, so drawing has to cope
    // with a null font.
    EXPECT_FALSE(label->font);
    label->color = {1, 1, 1, 1};
    Frame();
    EXPECT_TRUE(InkOf(Screen()).any());
    EXPECT_TRUE(log.ContainsPart("NotoSans-Regular.ttf is not installed"));
    // All five letters count as missing although something was drawn for them.
    EXPECT_EQ(label->missingGlyphCount(), 5);
    engine::FontLibrary::SetSearchFolders(
        {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/tlwg"});
}

TEST_F(Text, ALabelKeepsItsFontAfterTheLibraryLetsGo) {
    auto* label = MakeLabel("RU", "Привет", {270, 480}, {300, 60});
    // A weak pointer does not keep the font alive, so after Clear() it shows whether the label
    // still holds it.
    std::weak_ptr<engine::Font> font = label->font;
    engine::FontLibrary::Clear();
    ASSERT_FALSE(font.expired());
    label->color = {1, 1, 1, 1};
    Frame();
    EXPECT_TRUE(InkOf(Screen()).any());
}

// The thirteen language columns, one label each; the screenshot is kept for a person to look at.
TEST_F(Text, EveryLanguageRendersWithoutMissingGlyphs) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"EN", "Welcome back, friend!"},        {"SP", "¡Bienvenido otra vez, año!"},
        {"FR", "Bon retour, ça va ? Où ?"},     {"pt_BR", "Bem-vindo de volta, ação!"},
        {"RU", "С возвращением, друг!"},       {"CN_Simplified", "欢迎回来，宠物们！"},
        {"CN_Taiwan", "歡迎回來，寵物們！"},   {"JPN", "おかえりなさい、ペット！"},
        {"GER", "Willkommen zurück, Größe!"},  {"ITA", "Bentornato in città!"},
        {"KOR", "다시 오신 것을 환영합니다"},   {"THAI", "ยินดีต้อนรับ น้ำ 100 บาท!"},
        {"MY", "Selamat kembali, kawan!"},
    };
    // Labels go down the screen in steps of 70, a little more than their height of 64, so
    // neighbours do not overlap; the thirteenth is centred at y = 90.
    float y = 930;
    for (const Case& c : cases) {
        auto* label = MakeLabel(c.language, c.text, {270, y}, {520, 64}, 34);
        label->color = {1, 1, 1, 1};
        EXPECT_EQ(label->missingGlyphCount(), 0) << c.language;
        y -= 70;
    }
    Frame();
    const char* generated = std::getenv("MIRTH_GENERATED");
    // The folder comes from the environment variable when it is set, otherwise from the system's
    // temporary folder.
    const std::filesystem::path folder =
        std::filesystem::path(generated ? generated : std::filesystem::temp_directory_path().string()) / "test-screens";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::ScreenCapture::SavePng((folder / "languages.png").string()));
}

}  // namespace
