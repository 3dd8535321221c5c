// Where the tutorial's bubbles land on the game's screen: a bubble that points down sits above the
// HUD's Boutique and gear buttons, one that points up leaves the trip countdown's seconds in view.
#include <algorithm>
#include <string>

#include "GameSceneFixture.h"
#include "engine/ui/RectTransform.h"
#include "progression/ChatUI.h"
#include "progression/TravelMessage.h"
#include "progression/TutorialPilfDogs.h"
#include "texts/Game.h"

namespace {

// World corners 0 and 2: the lower left and the upper right; y grows upwards.
struct Edges {
    float bottom, top;
};
Edges EdgesOf(const engine::SceneObject& object) {
    const auto corners = object.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {corners[0].y, corners[2].y};
}

TEST_F(GameSceneTest, EveryTutorialBubbleKeepsClearOfTheHudButtonsAndTheCountdownsSeconds) {
    auto* tutorial = Find("MainCanvas/Tutorial")->GetComponent<TutorialPilfDogs>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(ChatUI::instance);
    engine::SceneObject* bubble = Find("MainCanvas/Tutorial/Chat/MainChat");
    const float buttonsTop = std::max(EdgesOf(*Find("MainCanvas/UpperGroup/BoutiqueButton")).top,
                                      EdgesOf(*Find("MainCanvas/UpperGroup/SettingsButton")).top);
    engine::SceneObject* countdown = Find("MainCanvas/UpperGroup/TripCountdown/Panel");
    countdown->SetActive(true);  // as while the pet is out
    h.Step();
    const float secondsBottom = EdgesOf(*countdown->Find("Seconds")).bottom;
    const auto& names = Game::Instance().rowNames;
    int shown = 0;
    for (const TravelMessage& row : tutorial->rows) {
        const auto name = std::find(names.begin(), names.end(), row.rowID);
        if (name == names.end()) continue;  // a row that opens a window
        SCOPED_TRACE(row.rowID);
        ChatUI::instance->TriggerChat(eGameChats::main, static_cast<Game::rowIds>(name - names.begin()), {}, {},
                                      row.arrow);
        h.Step(3);
        const Edges box = EdgesOf(*bubble);
        if (row.arrow == showArrow::top) {
            EXPECT_LE(box.top, secondsBottom);
        } else {
            EXPECT_GE(box.bottom, buttonsTop);
        }
        ++shown;
    }
    EXPECT_GE(shown, 8);
}

}  // namespace
