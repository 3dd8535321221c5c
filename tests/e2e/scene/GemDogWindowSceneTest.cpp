// The gem dog's window as a new player meets it, over the first trip's bubbles: every bubble that
// sits above the HUD's lower buttons stays under the window's store button, in every language.
#include <algorithm>
#include <string>

#include "GameSceneFixture.h"
#include "core/localisation/DeviceLanguage.h"
#include "core/localisation/LanguageWizard.h"
#include "engine/ui/RectTransform.h"
#include "progression/ChatUI.h"
#include "progression/TravelMessage.h"
#include "progression/TutorialPilfDogs.h"
#include "texts/Game.h"

namespace {

// World corners 0 and 2: the lower left and the upper right; y grows upwards.
float Top(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->GetWorldCorners()[2].y;
}
float Bottom(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->GetWorldCorners()[0].y;
}

TEST_F(GameSceneTest, TheTutorialsLowerBubblesLeaveTheGemDogsStoreButtonFree) {
    ASSERT_TRUE(ChatUI::instance);
    auto* tutorial = Find("MainCanvas/Tutorial")->GetComponent<TutorialPilfDogs>();
    ASSERT_NE(tutorial, nullptr);
    engine::SceneObject* window = Find("MainCanvas/RozIzaWindow");
    window->SetActive(true);
    h.StepSeconds(1);
    const float storeBottom = Bottom(*window->Find("StoreLink"));
    engine::SceneObject* bubble = Find("MainCanvas/Tutorial/Chat/MainChat");
    const auto& names = Game::Instance().rowNames;
    int shown = 0;
    using enum DeviceLanguage;
    for (const DeviceLanguage language : {English, Spanish, French, Portuguese, Russian, ChineseSimplified,
                                          ChineseTraditional, Japanese, German, Italian, Korean, Thai, Catalan}) {
        LanguageWizard::SetLanguage(language);
        for (const TravelMessage& row : tutorial->rows) {
            const auto name = std::find(names.begin(), names.end(), row.rowID);
            if (row.arrow == showArrow::top || name == names.end()) continue;
            SCOPED_TRACE(std::string(DeviceLanguageName(language)) + " " + row.rowID);
            ChatUI::instance->TriggerChat(eGameChats::main, static_cast<Game::rowIds>(name - names.begin()), {}, {},
                                          row.arrow);
            h.Step(3);
            EXPECT_LE(Top(*bubble), storeBottom);
            ++shown;
        }
    }
    EXPECT_GE(shown, 5 * 13);
}

}  // namespace
