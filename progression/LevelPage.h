#pragma once

#include <memory>

#include "core/widgets/CarouselPage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "rooms/RoomController.h"

namespace engine {
class Image;
}

// A page of the room selector: one room's picture, or after the last room the page that
// announces rooms to come. Its two objects stand 700 units apart and leap 1400.
class LevelPage : public CarouselPageOf<LevelPage> {
public:
    static constexpr int PageLimit = RoomController::TotalRooms;
    static constexpr float kDriftLimit = 5.55f;
    static constexpr float kJump = 1400;

    // The page last found at the centre.
    static inline engine::Ref<LevelPage> CurrentLevelPage;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnDisable() override;
    void ForceToPage(int Direction) override;
    void Draw() override { DrawSplash(); }
    void DrawSplash();

    // What the page after the last room shows; the selector hands it over.
    std::shared_ptr<engine::Sprite> ComingSoonSprite;
    engine::Ref<engine::Image> LevelSplashRenderer;
    // Only a looped page leap-frogs.
    bool looped = true;

protected:
    int Wrap(int page) const override;
    float DriftLimit() const override { return kDriftLimit; }
    float JumpX(int direction) const override;
    bool Leapfrogs() const override { return looped; }
    bool IsCentred(float driftAtStart) const override;
    void OnPublished() override { CurrentLevelPage = self<LevelPage>(); }
};
