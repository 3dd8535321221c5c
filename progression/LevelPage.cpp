#include "progression/LevelPage.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"

void LevelPage::Fields(engine::FieldBinder& f) {
    CarouselPage::Fields(f);
    f("LevelSplashRenderer", LevelSplashRenderer);
    f("looped", looped);
}

void LevelPage::Awake() {
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { CurrentLevelPage.Reset(); });
        return true;
    }();
    (void)resetRegistered;
}

int LevelPage::Wrap(int page) const {
    if (page > PageLimit) return 0;
    return page < 0 ? PageLimit : page;
}

float LevelPage::JumpX(int direction) const { return object().transform().localPosition().x + direction * kJump; }

bool LevelPage::IsCentred(float) const { return std::abs(Drift()) < 1; }

void LevelPage::ForceToPage(int Direction) {
    CarouselPage::ForceToPage(Direction);
    DrawSplash();
}

void LevelPage::DrawSplash() {
    engine::Image* splash = LevelSplashRenderer.Get();
    if (!splash) return;
    if (CurrentPage() == PageLimit) {
        splash->sprite = ComingSoonSprite;
    } else {
        splash->sprite = RoomController::GetSplash(CurrentPage());
    }
}

void LevelPage::OnDisable() {
    // Only the pictures on show stay loaded.
    if (engine::Image* splash = LevelSplashRenderer.Get()) splash->sprite = nullptr;
    engine::Resources::UnloadUnused();
}
