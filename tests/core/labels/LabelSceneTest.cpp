/*
 * Opens two dialogs of the game scene and checks their texts in different languages, together with
 * the sound and alignment that go with opening. The language is changed while the window is
 * closed, and at the end the log must hold no line of warning level or above.
 */
#include "e2e/scene/GameSceneFixture.h"

#include "core/localisation/LanguageWizard.h"
#include "engine/ui/Label.h"

#include <set>
#include <string>

namespace {

TEST_F(GameSceneTest, TheQuitDialogAnswersInSpanish) {
    LanguageWizard::SetLanguage(DeviceLanguage::Spanish);
    ASSERT_TRUE(h.Key("escape"));
    h.Step();
    ASSERT_TRUE(Find("MainCanvas/ExitPopUp")->activeInHierarchy());
    EXPECT_EQ(Find("MainCanvas/ExitPopUp/Yes/Text")->GetComponent<engine::Label>()->text(), "Sí");
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

TEST_F(GameSceneTest, TheNewLookWindowAsksWithOneOfItsPromptsJustifiedOnlyInKorean) {
    const std::set<std::string> prompts = {
        "Allow others to bask at your beauty?", "Such a creative attire must surely be shared with others!",
        "Truly Pilfbulous! Care to show the world?", "What a stud! Why not strut around?"};
    engine::SceneObject* window = Find("MainCanvas/ShareNewLook");
    engine::Label* text = Find("MainCanvas/ShareNewLook/Text")->GetComponent<engine::Label>();
    // Which prompt comes up is left open; each opening only has to show one of the four.
    for (int opening = 0; opening < 4; ++opening) {
        // The count before tells the sound of this opening from earlier ones and shows there is
        // exactly one.
        const std::size_t soundsBefore = h.audio().journal().size();
        window->SetActive(true);
        h.Step();
        ASSERT_EQ(h.audio().journal().size(), soundsBefore + 1);
        EXPECT_EQ(h.audio().journal().back().clip, "Pop_Open") << "the window pops up with a sound";
        EXPECT_TRUE(prompts.contains(text->text())) << text->text();
        EXPECT_EQ(text->alignment, engine::TextAlign::Center);
        window->SetActive(false);
    }
    LanguageWizard::SetLanguage(DeviceLanguage::Korean);
    // No step follows, so text and alignment must be set as the window is shown.
    window->SetActive(true);
    EXPECT_EQ(text->alignment, engine::TextAlign::Justified);
    EXPECT_FALSE(prompts.contains(text->text())) << "the prompt follows the language";
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
