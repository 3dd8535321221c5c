/*
 * Checks which font and material pack belong to the current language and how a label or input
 * field takes them over. SetLanguage changes the shared state, CurrentFont and MaterialPack are
 * then read from it, and ExtensionMethods::UpdateText carries them to the text component. The
 * packs are small files with distinct outline widths, written before they are loaded, so a width
 * shows which material arrived. The fonts themselves come from the installed library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "LocalisationFixture.h"
#include "core/localisation/ExtensionMethods.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "support/TestWorld.h"

namespace {

using enum DeviceLanguage;
using Wizard = LanguageWizard;

// Material packs of the Thai and the main font folders in a resource root of the test's own.
class LanguageFonts : public test::Localisation {
protected:
    void SetUp() override {
        test::Localisation::SetUp();
        // The test's name is part of the path, so two tests of this fixture do not share a folder.
        root = std::filesystem::temp_directory_path() /
               ("mirth-loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // Widths 0 and 3 here and 1 in the main pack are enough to tell the materials apart.
        WritePack("Thai", R"([{"outlineWidth": 0}, {"outlineWidth": 3, "outlineColor": "#FF0000"}])");
        WritePack("MainFont", R"([{"outlineWidth": 1}])");
        engine::Resources::SetRoots({root});  // its own packs only, not the game's
    }
    void TearDown() override {
        test::Localisation::TearDown();
        std::filesystem::remove_all(root);
    }
    void WritePack(const std::string& folder, const std::string& materials) {
        std::filesystem::create_directories(root / "TmProFonts" / folder);
        // The temporary stream closes with this statement, so a pack written in the middle of a
        // test can be loaded by the next one.
        std::ofstream(root / "TmProFonts" / folder / "MaterialPack.json")
            << R"({"type": "FontMaterialPack", "materials": )" << materials << "}";
    }
    engine::Label* MakeLabel() {
        engine::SceneObject* object = world.Create("Caption");
        object->AddComponent<engine::RectTransform>()->sizeDelta = {400, 200};
        return object->AddComponent<engine::Label>();
    }

    std::filesystem::path root;
    test::TestWorld world;
};

// Several languages share a font: Catalan is drawn with EN and Faroese with CN_Simplified. Thai
// must stay the last case, because the glyph check after the loop relies on it being current.
TEST_F(LanguageFonts, EachLanguageIsDrawnWithItsLibraryFont) {
    const std::pair<DeviceLanguage, const char*> cases[] = {
        {English, "EN"}, {Catalan, "EN"}, {Russian, "RU"}, {ChineseSimplified, "CN_Simplified"},
        {ChineseTraditional, "CN_Taiwan"}, {Faroese, "CN_Simplified"}, {Japanese, "JPN"}, {Korean, "KOR"},
        {Thai, "THAI"},
    };
    for (const auto& [language, library] : cases) {
        Wizard::SetLanguage(language);
        const auto font = Wizard::CurrentFont();
        ASSERT_NE(font, nullptr) << library << ": fonts not installed (tools/setup.sh)";
        EXPECT_EQ(font, engine::FontLibrary::ForLanguage(library)) << library;
        EXPECT_EQ(Wizard::CurrentFont(), font) << "kept until the language changes";
    }
    EXPECT_TRUE(Wizard::CurrentFont()->HasGlyph(U'ฟ'));
    // The main font stays the Latin one even though Thai is current.
    EXPECT_EQ(Wizard::MainFont(), engine::FontLibrary::ForLanguage("EN"));
}

TEST_F(LanguageFonts, ChangingFromAFontLogsItsName) {
    Wizard::SetLanguage(Thai);
    // The font is read under Thai first, so the change to German has a font to name in the log.
    Wizard::CurrentFont();
    engine::LogCapture log;
    Wizard::SetLanguage(German);
    EXPECT_TRUE(log.Contains("TH-Kodchasal-Regular SDF"));
    EXPECT_EQ(Wizard::CurrentFont(), engine::FontLibrary::ForLanguage("EN"));
}

// The first update finds another font on the label, so it sets the Thai font and material 1 with
// outline 3. The second asks for material 0, whose outline is 0, but the font already matches and
// the outline stays 3.
TEST_F(LanguageFonts, ALabelTakesTheLanguagesFontAndMaterialOnlyWhenItsFontDiffers) {
    engine::Label* label = MakeLabel();
    Wizard::SetLanguage(Thai);

    ExtensionMethods::UpdateText(*label, "สวัสดี", 1);

    EXPECT_EQ(label->text(), "สวัสดี");
    EXPECT_EQ(label->font, Wizard::CurrentFont());
    ASSERT_NE(label->fontMaterial, nullptr);
    EXPECT_EQ(label->fontMaterial, Wizard::MaterialPack()->GetMaterial(1));
    EXPECT_EQ(label->fontMaterial->outlineWidth, 3);

    ExtensionMethods::UpdateText(*label, "ลาก่อน", 0);
    EXPECT_EQ(label->text(), "ลาก่อน");
    EXPECT_EQ(label->fontMaterial->outlineWidth, 3) << "a label already in the font keeps its material";
}

// The update asks for material 1, yet the label behind the field must still hold the very material
// object it was given.
TEST_F(LanguageFonts, AFieldThePlayerTypesInTakesTheFontButKeepsItsMaterial) {
    engine::Label* label = MakeLabel();
    auto* field = world.Create("Name")->AddComponent<engine::InputField>();
    field->textComponent = engine::RefTo(label);
    const auto material = std::make_shared<engine::FontMaterial>();
    label->fontMaterial = material;
    Wizard::SetLanguage(Korean);

    ExtensionMethods::UpdateText(*field, "웁시", 1);

    EXPECT_EQ(field->text(), "웁시");
    EXPECT_EQ(label->font, Wizard::CurrentFont());
    EXPECT_EQ(label->fontMaterial, material);
}

TEST_F(LanguageFonts, ALabelKeepsDrawingWithTheFontAndMaterialOfALanguageLeft) {
    engine::Label* label = MakeLabel();
    Wizard::SetLanguage(Thai);
    ExtensionMethods::UpdateText(*label, "ดูเหมือนเมิร์ธฮูฟของเจ้าจะกลับมาแล้ว!", 1);
    // Weak pointers keep the test itself from holding the pack or the font alive, which would
    // defeat the checks below.
    const std::weak_ptr<FontMaterialPack> thaiPack = Wizard::MaterialPack();
    const std::weak_ptr<engine::Font> thaiFont = label->font;

    Wizard::SetLanguage(English);

    EXPECT_EQ(Wizard::GetResourcesFontPackPath(), "TmProFonts/MainFont/MaterialPack");
    EXPECT_EQ(Wizard::MaterialPack()->GetMaterial(0)->outlineWidth, 1);
    // The Thai pack left the cache: a new load is another pack, the label's material lives on.
    EXPECT_NE(engine::Resources::Load<FontMaterialPack>("TmProFonts/Thai/MaterialPack"), thaiPack.lock());
    // The label's own reference keeps the font alive after the language has moved on.
    EXPECT_FALSE(thaiFont.expired());
    EXPECT_EQ(label->fontMaterial->outlineWidth, 3);
    // Measuring the text shows that the old font can still lay it out, and the count after it that
    // no glyph was missing.
    EXPECT_GT(label->GetPreferredHeight(400), 0);
    EXPECT_EQ(label->missingGlyphCount(), 0);
}

// A failed load must not be remembered: the first read finds no Korean pack, logs the path and
// gives null, and once the file is written the next read loads it without another language change.
TEST_F(LanguageFonts, AMissingPackIsLookedForAgainOnTheNextRead) {
    Wizard::SetLanguage(Korean);
    engine::LogCapture log;
    EXPECT_EQ(Wizard::MaterialPack(), nullptr);
    EXPECT_TRUE(log.ContainsPart("TmProFonts/Korean/MaterialPack"));
    WritePack("Korean", R"([{"outlineWidth": 2}])");
    ASSERT_NE(Wizard::MaterialPack(), nullptr);
    EXPECT_EQ(Wizard::MaterialPack()->GetMaterial(0)->outlineWidth, 2);
}

// The Thai pack holds materials 0 and 1, so 2 is the first number past its end; like -1 and 1000
// it is answered with material 0. A pack without materials has no such fallback, so it gives null
// and logs its name.
TEST_F(LanguageFonts, APackAnswersAnyNumberWithAMaterial) {
    WritePack("Empty", "[]");
    const auto thai = engine::Resources::Load<FontMaterialPack>("TmProFonts/Thai/MaterialPack");
    ASSERT_NE(thai, nullptr);
    for (const int index : {2, -1, 1000}) EXPECT_EQ(thai->GetMaterial(index), thai->GetMaterial(0)) << index;
    const auto empty = engine::Resources::Load<FontMaterialPack>("TmProFonts/Empty/MaterialPack");
    ASSERT_NE(empty, nullptr);
    engine::LogCapture log;
    EXPECT_EQ(empty->GetMaterial(0), nullptr);
    EXPECT_TRUE(log.Contains("FontMaterialPack MaterialPack has no materials"));
}

}  // namespace
