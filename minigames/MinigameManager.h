#pragma once

#include <vector>

#include "core/popups/IBackKeyHandler.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

// The carnival host: the booths' one-time tutorial panels, which the back key closes.
class MinigameManager : public engine::Component, public IBackKeyHandler {
public:
    std::vector<engine::Ref<engine::SceneObject>> tutorialPanels;
    engine::Ref<engine::SceneObject> tutorialCloseButton;
    engine::Ref<engine::SceneObject> tutorialBackground;

    void Fields(engine::FieldBinder& f) override {
        f("tutorialPanels", tutorialPanels);
        f("tutorialCloseButton", tutorialCloseButton);
        f("tutorialBackground", tutorialBackground);
    }

    // Hides every tutorial panel, the tutorials' close button and their background.
    void CloseTutorials() {
        for (const auto& panel : tutorialPanels) Hide(panel);
        Hide(tutorialCloseButton);
        Hide(tutorialBackground);
    }
    // The back key closes the tutorials.
    void OnBackKey() override { CloseTutorials(); }

private:
    static void Hide(const engine::Ref<engine::SceneObject>& object) {
        if (object) object->SetActive(false);
    }
};
