/*
 * Keeps the windows' active states and two full-screen tap targets in step. OpenPopUp activates a
 * window; CloseGO hides one, through CloseSequence when no other close is running. CountPopUpsOpen
 * then sets the back catcher from the listed pop-ups that are active, so code that hides one must
 * see that a recount follows. Update hands the Escape key to Back, which goes through the layers
 * in a fixed order and offers to quit when it finds nothing open.
 */
#include "core/popups/PopUpManager.h"

#include <algorithm>

#include "core/localisation/LanguageWizard.h"
#include "core/popups/GenericConfirmation.h"
#include "core/popups/IBackKeyHandler.h"
#include "core/settings/MenuToggler.h"
#include "core/widgets/ScaleTweener.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/util/Log.h"

namespace {

bool IsOpen(const engine::Ref<engine::SceneObject>& go) { return go && go->activeSelf(); }

IBackKeyHandler* BackKeyHandler(const engine::Ref<engine::SceneObject>& go) {
    return go ? go->GetComponent<IBackKeyHandler>() : nullptr;
}

// Compares identity; empty entries are skipped, so a null go matches nothing.
bool Contains(const std::vector<engine::Ref<engine::SceneObject>>& list, const engine::SceneObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& entry) { return entry && entry.Get() == go; });
}

}  // namespace

void PopUpManager::Fields(engine::FieldBinder& f) {
    f("popUps", popUps);
    f("popUpsBackToAlbum", popUpsBackToAlbum);
    f("minigameTutorials", minigameTutorials);
    f("minigameManager", minigameManager);
    f("itemBack", itemBack);
    f("unicorn", unicorn);
    f("shareTypes", shareTypes);
    f("shareToggle", shareToggle);
    f("moodExplanation", moodExplanation);
    f("moodToggle", moodToggle);
    f("dontCloseGamePopUps", dontCloseGamePopUps);
    f("rateMe", rateMe);
    f("cloudSaveCompare", cloudSaveCompare);
    f("confirmationPopUp", confirmationPopUp);
    f("backRaycaster", backRaycaster);
    f("topBlockRaycaster", topBlockRaycaster);
    f("roomUI", roomUI);
    f("exitPopUp", exitPopUp);
    f("mainCanvas", mainCanvas);
}

void PopUpManager::Awake() {
    instance = self<PopUpManager>();
}

void PopUpManager::Start() {
    // Without a bound catcher, the graphic on the manager's own object serves.
    if (!backRaycaster) backRaycaster = engine::RefTo(object().GetComponent<engine::NonDrawingGraphic>());
    SetBackCatcher(false);
    if (!topBlockRaycaster) {
        engine::Log::Error("You need a top raycaster");
    } else {
        SetTopBlocker(false);
    }
}

void PopUpManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
}

void PopUpManager::SetBackCatcher(bool tapTarget) {
    if (backRaycaster) backRaycaster->raycastTarget = tapTarget;
}

void PopUpManager::SetTopBlocker(bool tapTarget) {
    if (topBlockRaycaster) topBlockRaycaster->raycastTarget = tapTarget;
}

void PopUpManager::OpenPopUp(engine::SceneObject* go) {
    if (!go) {
        engine::Log::Warning("PopUpManager.OpenPopUp: no pop-up to open");
        return;
    }
    // Never two dialogs at once: the quit dialog answers an open question No. Other windows open
    // under the question, which is drawn above them.
    if (go == exitPopUp.Get()) DeclineQuestion();
    go->SetActive(true);
    SetBackCatcher(true);
    // The recount has the last word on the catcher, and it sees only windows listed in popUps.
    CountPopUpsOpen();
}

void PopUpManager::CountPopUpsOpen() {
    int open = 0;
    for (auto it = popUps.rbegin(); it != popUps.rend(); ++it) {
        // A shrinking window is still active and counts until its sequence hides it.
        if (IsOpen(*it)) ++open;
    }
    SetBackCatcher(open > 0);
}

void PopUpManager::CloseAllAndOpen(engine::SceneObject* go) {
    CloseAll(-1);
    OpenPopUp(go);
}

void PopUpManager::ToogleMenu(engine::SceneObject* go) {
    if (!go) return;
    if (go->activeSelf()) {
        CloseGO(go);
        // When another close is running, CloseGO hides the window without a recount, so one is
        // made here. A shrinking window is counted again at the end of its sequence.
        CountPopUpsOpen();
    } else {
        CloseAll(-1);
        OpenPopUp(go);
    }
}

void PopUpManager::OpenRateMe() {
    if (rateMe) rateMe->SetActive(true);
    // Raised directly, since a recount would see the prompt only if it were listed in popUps.
    SetBackCatcher(true);
}

void PopUpManager::CloseRateMe() {
    if (rateMe) rateMe->SetActive(false);
    CountPopUpsOpen();
}

// No window changes here or in the next two methods: they set only the tap-catcher, and the next
// recount sets it anew.
void PopUpManager::HideAll(bool Raycasterenabled) { SetBackCatcher(Raycasterenabled); }

void PopUpManager::HideAllNotBg() { SetBackCatcher(false); }

void PopUpManager::ShowAll() { SetBackCatcher(false); }

void PopUpManager::CreateMenu(const std::shared_ptr<engine::ObjectTemplate>& menu, engine::SceneObject* tParent) {
    if (!menu) {
        engine::Log::Warning("PopUpManager.CreateMenu: no menu template");
        return;
    }
    // Without a given parent the menu becomes a sibling of the manager's object.
    engine::SceneObject* parent = tParent ? tParent : object().parent();
    engine::SceneObject* created = engine::Instantiate(menu, parent);
    if (!created) return;
    // Back destroys the menu through this reference, which holds only the latest one made.
    isntantiatedGO = created->ref();
    created->SetActive(true);
}

void PopUpManager::CreateResourcesMenu(std::string_view menuPath, engine::SceneObject* tParent) {
    // A missing template is reported by Resources; nothing opens.
    auto menu = engine::Resources::Load<engine::ObjectTemplate>(std::string(kMenusFolder) + std::string(menuPath));
    if (!menu) return;
    CreateMenu(menu, tParent);
    // Dropped first, so that this function no longer holds the template when unused resources are
    // unloaded.
    menu.reset();
    engine::Resources::UnloadUnused();
}

engine::Sequence PopUpManager::TransitionMainCanvasInvisible(bool alphaZero, float delay) {
    float elapsed = 0;
    while (elapsed < delay) {
        // With a delay of 0.5 and 0.2 elapsed, t is 0.4: alpha is 0.6 on the way out, 0.4 on the
        // way in.
        const float t = elapsed / delay;
        if (mainCanvas) mainCanvas->alpha = alphaZero ? 1 - t : t;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The last frame step usually overshoots the delay, so the end value is set exactly. A delay
    // of zero skips the loop, and with it the division, and lands here at once.
    if (mainCanvas) mainCanvas->alpha = alphaZero ? 0.f : 1.f;
    co_await engine::NextFrame();
}

void PopUpManager::CloseGO(engine::SceneObject* go) {
    // A window already closed is left alone and does not decline the question, so CloseAll can
    // pass its entries without testing them.
    if (!go || !go->activeSelf()) return;
    // Nor over a window that goes.
    DeclineQuestion();
    if (!closing) {
        // Stopped before `closing` is set: a stopped sequence lets go of the closing state.
        StopSequence(closeHandle);
        closing = true;
        closeHandle = StartSequence(CloseSequence(go->ref(), kCloseWait));
        if (closeHandle) return;
        // The manager is inactive and cannot animate: the pop-up goes at once.
        closing = false;
        go->SetActive(false);
        CountPopUpsOpen();
        return;
    }
    // Another window is still shrinking, so this one goes at once; the running sequence recounts
    // when it ends.
    go->SetActive(false);
}

engine::Sequence PopUpManager::CloseSequence(engine::Ref<engine::SceneObject> go, float timeWait) {
    // Cut short (the manager deactivated, the sequence stopped), the close still lets go of the
    // input block and of its closing state, or every later close would be instant and taps lost.
    struct Release {
        PopUpManager* manager;
        ~Release() {
            manager->closing = false;
            manager->SetTopBlocker(false);
        }
    } release{this};

    SetTopBlocker(true);
    if (go) {
        // A window without a ScaleTweener stays as it is for the wait, then goes.
        if (ScaleTweener* tweener = go->GetComponent<ScaleTweener>()) tweener->CloseTween();
    }
    co_await engine::Wait(timeWait);
    // The window may have been destroyed during the wait, so the Ref is tested again.
    if (go) go->SetActive(false);
    closing = false;
    SetTopBlocker(false);
    // Counted only after the window is inactive: closing the last open one gives 0 and lowers the
    // catcher.
    CountPopUpsOpen();
}

void PopUpManager::DeclineQuestion() {
    if (confirmationPopUp) confirmationPopUp->Decline();
}

void PopUpManager::CloseAll(int value) {
    // Needed although CloseGO declines too: with no listed pop-up open, CloseGO returns before it
    // gets that far.
    DeclineQuestion();
    // From the top down, so the top-most window gets the shrink: with positions 0, 1 and 2 open, 2
    // shrinks while 1 and 0 vanish at once.
    for (int i = static_cast<int>(popUps.size()) - 1; i >= 0; --i) {
        const auto& entry = popUps[static_cast<std::size_t>(i)];
        if (i == value || !entry || entry == cloudSaveCompare) continue;
        CloseGO(entry.Get());
    }
}

void PopUpManager::Back() {
    // An open question is answered first, and alone.
    if (confirmationPopUp && confirmationPopUp->IsOpen()) {
        DeclineQuestion();
        return;
    }
    // A menu made from a template comes next, also alone: it is destroyed rather than hidden, and
    // the stack under it stays as it is.
    if (isntantiatedGO) {
        engine::Destroy(isntantiatedGO.Get());
        isntantiatedGO.Reset();
        engine::Resources::UnloadUnused();
        CountPopUpsOpen();
        return;
    }
    // Counts the layers found open. The share menu, the mood menu and the rate-me prompt respond
    // whatever the count is; the later ones act only while it is zero, and any count above zero
    // keeps the quit dialog away.
    int n = 0;
    if (IsOpen(shareTypes)) {
        if (shareToggle) shareToggle->HideMenu();
        n = 1;
    }
    if (IsOpen(moodExplanation)) {
        if (moodToggle) moodToggle->HideMenu();
        ++n;
    }
    if (IsOpen(rateMe)) {
        if (IBackKeyHandler* prompt = BackKeyHandler(rateMe)) {
            prompt->OnBackKey();
        } else {
            engine::Log::Warning("PopUpManager.Back: the rate-me prompt has no RateMe; it is closed");
            CloseRateMe();
        }
        ++n;
    }
    for (const auto& tutorial : minigameTutorials) {
        if (!IsOpen(tutorial)) continue;
        // The host gets the key once, however many tutorials are open.
        if (n == 0) {
            if (IBackKeyHandler* host = BackKeyHandler(minigameManager)) host->OnBackKey();
        }
        ++n;
    }
    for (int i = static_cast<int>(popUps.size()) - 1; i >= 0; --i) {
        const auto& entry = popUps[static_cast<std::size_t>(i)];
        if (!IsOpen(entry)) continue;
        // Only the top-most window closes: with positions 1 and 4 open, 4 closes and 1 is merely
        // counted. A second press during the shrink finds 4 still active, and CloseGO then hides
        // it at once.
        if (n == 0) {
            engine::SceneObject* go = entry.Get();
            CloseGO(go);
            // These windows lead back to the album, which opens while they are still shrinking.
            if (Contains(popUpsBackToAlbum, go)) {
                if (popUps.size() > 1 && popUps[1]) {
                    OpenPopUp(popUps[1].Get());
                } else {
                    engine::Log::Warning("PopUpManager.Back: there is no album at position 1 of the pop-ups to go back to");
                }
            }
        }
        ++n;
    }
    // The pet gets the key only when nothing above was open; the press counts as used even if no
    // handler is found.
    if (itemBack && n == 0 && itemBack->activeSelf()) {
        if (IBackKeyHandler* pet = BackKeyHandler(unicorn)) pet->OnBackKey();
        n = 1;
    }
    for (const auto& window : dontCloseGamePopUps) {
        if (IsOpen(window)) ++n;
    }
    if (n == 0) OpenPopUp(exitPopUp.Get());
    CountPopUpsOpen();
}

void PopUpManager::ShowQuitGameAlert() { OpenPopUp(exitPopUp.Get()); }

void PopUpManager::QuitApp(const std::string& _buttonPressed) {
    // Compares the translated word itself, so the caller must pass exactly the text LanguageWizard
    // gives at that moment.
    if (_buttonPressed == LanguageWizard::GetGameText("General_Yes")) Quit();
}

void PopUpManager::Quit() {
    // Raised even when there is no current world to ask.
    OnQuit();
    if (engine::World* world = engine::World::Current()) world->RequestQuit();
}
