#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The carousel of the maker's other games: one page per game, a light per page, arrows that step
// around both ends. Each opening starts on a random page.
class MoreGames : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> games;
    int gameShowing = 0;
    std::vector<engine::Ref<engine::Image>> lights;
    std::shared_ptr<engine::Sprite> lightOn;
    std::shared_ptr<engine::Sprite> lightOff;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    void ChangeGame(int value);
    void Back();
    void TapInGame(const std::string& value);

private:
    void ShowPage();
};
