/*
 * Recolours one tile and sets its picture, according to whether the day is still open. The two
 * halves are independent, so a tile with incomplete colours still gets its new sprite.
 */
#include "core/shop/DailyRewardDay.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

void DailyRewardDay::Fields(engine::FieldBinder& f) {
    f("backTop", backTop);
    f("backBottom", backBottom);
    f("frontBottom", frontBottom);
    f("mainSprite", mainSprite);
    f("greenColors", greenColors);
    f("purpleColors", purpleColors);
}

void DailyRewardDay::SetUsed(bool value, std::shared_ptr<engine::Sprite> spriteToDraw) {
    const std::vector<engine::Color>& colors = value ? greenColors : purpleColors;
    // Both entries are indexed below, so a shorter list would be read past its end.
    if (colors.size() < 2) {
        engine::Log::Warning("DailyRewardDay: '" + object().name() + "' lacks its two colours; the tile keeps them");
    } else {
        for (engine::Image* top : {backTop.Get(), frontBottom.Get()}) {
            if (top) top->color = colors[0];
        }
        if (backBottom) backBottom->color = colors[1];
    }
    if (mainSprite) mainSprite->sprite = std::move(spriteToDraw);
}
