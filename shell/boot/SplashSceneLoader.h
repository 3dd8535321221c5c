#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Sequence.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
class SceneObject;
}  // namespace engine

// The splash: plays the jingle when it starts and, once the scene calls LoadGame, brings the game
// scene in behind the logo and the progress bar, lets it activate and hands everything over to it.
// Without a title picture it runs the short load, which leaves the splash scene beside the game.
class SplashSceneLoader : public engine::Component {
public:
    static constexpr int kGameScene = 1;

    engine::Ref<engine::AudioSource> SplashSource;
    engine::Ref<engine::Image> colorScreen;
    engine::Ref<engine::CanvasGroup> gameSplashImage;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::SceneObject> progressBG;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;

    // Called from the splash scene.
    void LoadGame();
    void GoToPrivacyPolicy();

    // The logo: the field, else the image of this object (kept once found).
    engine::Image* LogoRenderer();

private:
    engine::Sequence GameLoadRoutine();
    engine::Sequence EmpthyLoadRoutine();
    engine::Sequence ShrinkLogo();
    // Shows the load's progress on the bar until the game scene is built.
    engine::Sequence FillBar();
    engine::Sequence FadeColorScreen(float step);
    // Begins the additive load of the game scene with its activation held back; false when it
    // cannot start.
    bool BeginLoad();
    // The load gave up (no such scene, or its file would not load): logged, and the load ends.
    bool LoadFailed() const;

    engine::Ref<engine::Image> _logoRenderer;
    std::shared_ptr<engine::SceneLoad> op;
    float FixedLerpValue = 0;
};
