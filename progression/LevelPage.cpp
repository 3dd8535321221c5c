/*
 * Supplies the room-specific parts of a carousel page: its wrap-around, its leap distance and its
 * picture. The picture follows CurrentPage() and is released when the page is disabled, so it has
 * to be drawn again before the page is next seen.
 */
#include "progression/LevelPage.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "rooms/ItemManager.h"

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
    // PageLimit is itself a page, the one after the last room, so the cycle holds PageLimit + 1
    // pages.
    if (page > PageLimit) return 0;
    return page < 0 ? PageLimit : page;
}

// A leap covers two spacings: from -700 with direction 1 the page lands at 700, beyond its
// neighbour.
float LevelPage::JumpX(int direction) const { return object().transform().localPosition().x + direction * kJump; }

bool LevelPage::IsCentred(float) const { return std::abs(Drift()) < 1; }

void LevelPage::ForceToPage(int Direction) {
    // The base goes first because DrawSplash reads the page number it settles.
    CarouselPage::ForceToPage(Direction);
    DrawSplash();
}

void LevelPage::DrawSplash() {
    engine::Image* splash = LevelSplashRenderer.Get();
    if (!splash) return;
    std::shared_ptr<engine::Sprite> picture =
        CurrentPage() == PageLimit ? ComingSoonSprite : RoomController::GetSplash(CurrentPage());
    if (!picture) {
        engine::Log::Warning("LevelPage: page " + std::to_string(CurrentPage()) + " has no picture; it shows the placeholder");
        picture = ItemManager::UnknownSprite();
    }
    splash->sprite = std::move(picture);
}

void LevelPage::OnDisable() {
    // Only the pictures on show stay loaded.
    if (engine::Image* splash = LevelSplashRenderer.Get()) splash->sprite = nullptr;
    engine::Resources::UnloadUnused();
}
