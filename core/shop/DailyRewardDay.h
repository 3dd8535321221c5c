#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Math.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// One day's tile of the daily reward week: open days in the green set with their reward, claimed
// days in the purple set with a check mark.
class DailyRewardDay : public engine::Component {
public:
    engine::Ref<engine::Image> backTop, backBottom, frontBottom, mainSprite;
    std::vector<engine::Color> greenColors, purpleColors;  // [0] top and front, [1] bottom

    // true: open (green); false: claimed (purple).
    void SetUsed(bool value, std::shared_ptr<engine::Sprite> spriteToDraw);

    void Fields(engine::FieldBinder& f) override;
};
