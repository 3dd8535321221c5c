/*
 * Plays the jingle, then runs the game scene's load as sequences that share op and FixedLerpValue.
 * LoadGame picks the long or the short routine by whether a title picture is set; both call
 * BeginLoad first, which fills op, and go on only when it returns true. Activation stays held back
 * until the scene is built and the logo has shrunk, and then the game comes up. A failed load is
 * logged and ends the routine with the splash still showing.
 */
#include "shell/boot/SplashSceneLoader.h"

#include <charconv>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/PrivacyPage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "rooms/RoomController.h"
#include "services/notifications/NotificationMngr.h"

namespace {

constexpr const char* kMusicLevel = "MUSIC_LEVEL";
constexpr float kLoadHeldBack = engine::SceneLoad::kBuilt;  // the engine holds a load here until it may activate

std::string ProgressText(float progress) {
    char text[32];
    char* end = std::to_chars(text, text + sizeof text, progress).ptr;
    return std::string(text, end);
}

}  // namespace

void SplashSceneLoader::Fields(engine::FieldBinder& f) {
    f("SplashSource", SplashSource);
    f("colorScreen", colorScreen);
    f("gameSplashImage", gameSplashImage);
    f("progressBar", progressBar);
    f("progressBG", progressBG);
    f("_logoRenderer", _logoRenderer);
}

void SplashSceneLoader::Start() {
    if (!SplashSource) return;
    // Only a volume the player turned all the way down silences the jingle; a first run has none.
    engine::PrefStore& prefs = engine::Prefs();
    const bool silenced = prefs.HasKey(kMusicLevel) && prefs.GetFloat(kMusicLevel, 1.0f) == 0.0f;
    if (!silenced) SplashSource->PlayOneShot(SplashSource->clip());
}

void SplashSceneLoader::LoadGame() {
    NotificationMngr::CancelNotifications();
    const int room = NotificationMngr::NotificationRoom();
    // A negative room means there is none to go to; room 0 is a real one and is stored.
    if (room >= 0) RoomController::SetLastRoom(room);
    StartSequence(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

void SplashSceneLoader::GoToPrivacyPolicy() { engine::OpenPrivacyPage("SplashSceneLoader"); }

engine::Image* SplashSceneLoader::LogoRenderer() {
    if (!_logoRenderer) _logoRenderer = engine::RefTo(object().GetComponent<engine::Image>());
    return _logoRenderer.Get();
}

bool SplashSceneLoader::BeginLoad() {
    engine::World* world = engine::World::Current();
    op = world ? world->scenes().LoadSceneAsync(kGameScene, engine::LoadSceneMode::Additive) : nullptr;
    // Set straight after the load begins, so the scene cannot come up before a routine allows it.
    if (op) op->allowSceneActivation = false;
    return !LoadFailed();
}

// Logs on each call that finds a failure, so the routines return straight after it. A null op
// counts as failed too, which covers BeginLoad without a current world.
bool SplashSceneLoader::LoadFailed() const {
    if (op && !op->failed) return false;
    engine::Log::Error("SplashSceneLoader: the game scene could not be loaded; the splash stays");
    return true;
}

engine::Sequence SplashSceneLoader::GameLoadRoutine() {
    FixedLerpValue = 0;
    if (!BeginLoad()) co_return;
    // The bar follows the load from its start, under the logo and through the colour fade.
    StartSequence(FillBar());
    co_await engine::Wait(0.6f);

    if (gameSplashImage) gameSplashImage->object().SetActive(true);
    if (engine::Image* logo = LogoRenderer()) logo->object().transform().SetLocalScale({1.08f, 1.08f});
    co_await engine::Wait(0.1f);

    co_await ShrinkLogo();
    co_await FadeColorScreen(0.1f);

    // The load can still fail while it runs, so each frame asks again. op is not null here because
    // BeginLoad returned true.
    while (op->progress < kLoadHeldBack) {
        if (LoadFailed()) co_return;
        co_await engine::NextFrame();
    }
    co_await engine::Wait(0.6f);

    // FillBar ends once progress reaches kLoadHeldBack, so the last stretch of the bar is filled
    // here.
    if (progressBar) progressBar->fillAmount = 1;
    op->allowSceneActivation = true;
    co_await engine::NextFrame();

    if (progressBar) engine::Destroy(progressBar->objectPtr());
    if (progressBG) engine::Destroy(progressBG.Get());

    while (gameSplashImage && gameSplashImage->alpha > 0) {
        // Two per second: a picture at alpha 1 is gone after about half a second.
        gameSplashImage->alpha -= 2 * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }

    // From here on the game lives in its one scene; the splash's interface goes with its root.
    engine::World* world = engine::World::Current();
    if (world && op->scene) world->scenes().MergeScenes(*object().scene(), *op->scene);
    // This comes last because the object running the sequence is a child of that root and goes
    // with it.
    if (engine::SceneObject* root = object().parent()) engine::Destroy(root);
}

engine::Sequence SplashSceneLoader::EmpthyLoadRoutine() {
    FixedLerpValue = 0;
    if (!BeginLoad()) co_return;

    while (op->progress < kLoadHeldBack) {
        if (LoadFailed()) co_return;
        engine::Log::Info(ProgressText(op->progress));
        co_await engine::NextFrame();
    }

    co_await ShrinkLogo();
    op->allowSceneActivation = true;
    co_await FadeColorScreen(0.06f);
    co_await engine::NextFixedStep();
}

// Ends without a message on a failed load, since the load routine running beside it does the
// logging.
engine::Sequence SplashSceneLoader::FillBar() {
    while (op && !op->failed) {
        if (progressBar) progressBar->fillAmount = op->progress;
        if (op->progress >= kLoadHeldBack) co_return;
        co_await engine::NextFrame();
    }
}

// Counted in float, as tuned: 0.1, 0.2, ... 0.9 and then just above 1, so the tenth step lands
// the logo on zero.
engine::Sequence SplashSceneLoader::ShrinkLogo() {
    while (FixedLerpValue <= 1.0f) {
        FixedLerpValue += 0.1f;
        if (engine::Image* logo = LogoRenderer()) {
            engine::Transform& transform = logo->object().transform();
            // Each step starts from the scale already reached, so the shrink gathers speed: 1.08
            // goes to 0.972, then 0.7776, then about 0.544.
            transform.SetLocalScale(engine::Vec2::Lerp(transform.localScale(), {0, 0}, FixedLerpValue));
        }
        co_await engine::NextFixedStep();
    }
}

engine::Sequence SplashSceneLoader::FadeColorScreen(float step) {
    // A step of 0.06 takes alpha 1 below zero on the seventeenth fixed step. Without a colour
    // screen the loop ends at once.
    while (colorScreen && colorScreen->color.a > 0) {
        colorScreen->color.a -= step;
        co_await engine::NextFixedStep();
    }
}
