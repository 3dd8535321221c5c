#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/widgets/AnimatedGameText.h"
#include "engine/platform/DeviceQueries.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"
#include "progression/ChatUI.h"
#include "progression/TravelMessage.h"
#include "progression/TutorialPilfDogs.h"
#include "shell/CanvasManager.h"
#include "support/Harness.h"

// The tutorial's corner of the game scene, headless: the pop-up manager (which opens the comic),
// the HUD's upper group, the chat with its two bubbles and three arrows, the language pop-up and
// the tutorial itself, which starts once a test has given it its rows (Begin).
class TutorialScene : public ::testing::Test {
protected:
    TutorialScene() {
        // A language the game speaks, unless a test says otherwise; the choice outlives a harness.
        engine::DeviceQueries::SetSystemLanguage({"en", "US"});
        engine::SceneObject* popUpsObject = h.Create("PopUps");
        popUpsObject->AddComponent<engine::NonDrawingGraphic>();
        popUps = popUpsObject->AddComponent<PopUpManager>();
        popUps->topBlockRaycaster = engine::RefTo(h.Create("TopBlocker")->AddComponent<engine::NonDrawingGraphic>());

        engine::SceneObject* hud = h.Create("Canvas");
        engine::SceneObject* upper = h.Create("UpperGroup", hud);
        upperGroup = upper->AddComponent<engine::CanvasGroup>();
        hud->AddComponent<CanvasManager>()->UpperGroup = engine::RefTo(upperGroup);

        engine::SceneObject* chatObject = h.Create("Chat");
        chatObject->AddComponent<engine::RectTransform>();
        chat = chatObject->AddComponent<ChatUI>();
        for (const char* name : {"ArrowTop", "ArrowBottomRight", "ArrowBottomLeft"}) {
            engine::SceneObject* arrow = h.Create(name, chatObject);
            arrow->SetActive(false);
            chat->arrows.push_back(arrow->ref());
        }
        for (const char* name : {"MainChat", "UpperChat"}) {
            engine::SceneObject* box = h.Create(name, chatObject);
            box->SetActive(false);
            box->AddComponent<engine::RectTransform>()->sizeDelta = {1000, 300};
            auto* bubble = box->AddComponent<AnimatedGameText>();
            engine::SceneObject* text = h.Create("Text", box);
            text->AddComponent<engine::RectTransform>();
            bubble->label = engine::RefTo(text->AddComponent<engine::Label>());
            engine::SceneObject* mark = h.Create("Continue", box);
            mark->SetActive(false);
            bubble->Arrow = mark->ref();
            bubble->DelayTime = 0.016f;
            chat->chats.push_back(engine::RefTo(bubble));
        }

        languagePopUp = h.Create("LanguagePopUp");
        languagePopUp->SetActive(false);
        comicParent = h.Create("ComicParent");
        tutorialObject = h.Create("Tutorial");
        tutorialObject->SetActive(false);
        tutorial = tutorialObject->AddComponent<TutorialPilfDogs>();
        tutorial->LanguagePopUp = languagePopUp->ref();
        tutorial->ChatUIMainBox = chat->chats[0]->object().ref();
        tutorial->comicParent = comicParent->ref();
    }

    // The tutorial wakes with these rows and starts in the next frame.
    void Begin(std::vector<TravelMessage> rows) {
        tutorial->rows = std::move(rows);
        tutorialObject->SetActive(true);
        h.Step();
    }
    void SetTrips(int trips) { h.store().SetInt("TravelTimes", trips); }
    AnimatedGameText& Bubble(eGameChats chat = eGameChats::main) {
        return *this->chat->chats[static_cast<std::size_t>(chat)];
    }
    bool BubbleShown(eGameChats chat = eGameChats::main) { return Bubble(chat).object().activeSelf(); }
    // The text the main bubble shows, or "" while it is hidden.
    std::string Shown() { return BubbleShown() ? Bubble().TextToDraw() : ""; }
    static std::string Text(Game::rowIds row) { return LanguageWizard::GetGameText(row); }
    bool ComicOpen() { return comicParent->Find("Comic") != nullptr; }
    int Events(const std::string& name) {
        int count = 0;
        for (const auto& event : h.analytics()) count += event.name == name ? 1 : 0;
        return count;
    }

    test::Harness h;
    PopUpManager* popUps = nullptr;
    engine::CanvasGroup* upperGroup = nullptr;
    ChatUI* chat = nullptr;
    engine::SceneObject* languagePopUp = nullptr;
    engine::SceneObject* comicParent = nullptr;
    engine::SceneObject* tutorialObject = nullptr;
    TutorialPilfDogs* tutorial = nullptr;
};
