#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

class GenericConfirmation;
class MenuToggler;

namespace engine {
class CanvasGroup;
class NonDrawingGraphic;
class ObjectTemplate;
class SceneObject;
}  // namespace engine

// The game scene's pop-up windows: opens and counts them, closes them with a short shrink (one at
// a time, the others vanish at once), keeps a tap-catcher behind open ones so taps never fall
// through to the room, blocks all input while one shrinks, and runs the back key. The windows above
// the stack that the back key reaches (the rate-me prompt, the minigame tutorials, the pet while its
// loot shows) take it as IBackKeyHandler. The yes/no question is answered No when the quit dialog
// opens or a window closes under it, and it is the first thing the back key answers.
class PopUpManager : public engine::Component {
public:
    static constexpr float kCloseWait = 0.18f;
    static constexpr const char* kMenusFolder = "Prefabs/UI/";

    // The last one created.
    static inline engine::Ref<PopUpManager> instance;
    // Raised by Quit before the game asks to end.
    static inline engine::Event<> OnQuit;

    // A later position is nearer the top; the album sits at position 1.
    std::vector<engine::Ref<engine::SceneObject>> popUps;
    std::vector<engine::Ref<engine::SceneObject>> popUpsBackToAlbum;
    std::vector<engine::Ref<engine::SceneObject>> minigameTutorials;
    // The carnival host, whose tutorials the back key closes.
    engine::Ref<engine::SceneObject> minigameManager;
    engine::Ref<engine::SceneObject> itemBack;
    // The pet, which the back key taps while its loot shows.
    engine::Ref<engine::SceneObject> unicorn;
    engine::Ref<engine::SceneObject> shareTypes;
    engine::Ref<MenuToggler> shareToggle;
    engine::Ref<engine::SceneObject> moodExplanation;
    engine::Ref<MenuToggler> moodToggle;
    // Never closed by the back key, but while one is open it never offers to quit.
    std::vector<engine::Ref<engine::SceneObject>> dontCloseGamePopUps;
    engine::Ref<engine::SceneObject> rateMe;
    // CloseAll never closes it.
    engine::Ref<engine::SceneObject> cloudSaveCompare;
    engine::Ref<GenericConfirmation> confirmationPopUp;
    engine::Ref<engine::NonDrawingGraphic> backRaycaster;
    engine::Ref<engine::NonDrawingGraphic> topBlockRaycaster;
    // The room selector window.
    engine::Ref<engine::SceneObject> roomUI;
    // The menu made from a template, while it exists.
    engine::Ref<engine::SceneObject> isntantiatedGO;
    engine::Ref<engine::SceneObject> exitPopUp;
    engine::Ref<engine::CanvasGroup> mainCanvas;
    bool closing = false;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Opening and counting.
    void OpenPopUp(engine::SceneObject* go);
    void CountPopUpsOpen();
    void CloseAllAndOpen(engine::SceneObject* go);
    void ToogleMenu(engine::SceneObject* go);
    void OpenRateMe();
    void CloseRateMe();
    void HideAll(bool Raycasterenabled);
    void HideAllNotBg();
    void ShowAll();
    void CreateMenu(const std::shared_ptr<engine::ObjectTemplate>& menu, engine::SceneObject* tParent);
    void CreateResourcesMenu(std::string_view menuPath, engine::SceneObject* tParent = nullptr);
    // Fades the main canvas out (alphaZero) or in; ends one frame after the last alpha is set.
    engine::Sequence TransitionMainCanvasInvisible(bool alphaZero, float delay);

    // Closing.
    void CloseGO(engine::SceneObject* go);
    // Every listed pop-up but the one at `value` (-1 spares none) and cloudSaveCompare, after
    // declining an open confirmation.
    void CloseAll(int value);
    void Back();
    void ShowQuitGameAlert();
    // Quits when the answer is the current language's "General_Yes".
    void QuitApp(const std::string& _buttonPressed);
    void Quit();

    // The full-screen blocker in front of everything: a closing pop-up and the camera's pans hold it.
    void SetTopBlocker(bool tapTarget);

private:
    void SetBackCatcher(bool tapTarget);
    void DeclineQuestion();
    engine::Sequence CloseSequence(engine::Ref<engine::SceneObject> go, float timeWait);

    engine::SequenceHandle closeHandle;
};
