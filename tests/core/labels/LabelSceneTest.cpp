#include "e2e/scene/GameSceneFixture.h"

#include "core/localisation/LanguageWizard.h"
#include "engine/ui/Label.h"

namespace {

TEST_F(GameSceneTest, TheQuitDialogAnswersInSpanish) {
    LanguageWizard::SetLanguage(DeviceLanguage::Spanish);
    ASSERT_TRUE(h.Key("escape"));
    h.Step();
    ASSERT_TRUE(Find("MainCanvas/ExitPopUp")->activeInHierarchy());
    EXPECT_EQ(Find("MainCanvas/ExitPopUp/Yes/Text")->GetComponent<engine::Label>()->text(), "Sí");
    for (const auto& line : h.log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

}  // namespace
