#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The three promotion banners: the list's first game (or, when that is this game, a random other
// one) and two more drawn at random, never this game and never twice. Each banner object carries
// a GoToWeb and an image. With too few games the banners fill what they can.
class OrvoCrossPromo : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> banners;
    // This game's name as the list spells it.
    std::string gameName;
    std::array<std::string, 3> gameNames;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

    void HandleGames(const OrvoGameArray& games);
    // Two different games of [minItt, maxItt), neither this game nor cantUse; none where the list
    // has no such game left.
    std::pair<OrvoGamePtr, OrvoGamePtr> GetTwoRandomGames(int cantUse, int minItt, int maxItt,
                                                          const std::vector<OrvoGamePtr>& games) const;
    void SetGame(int bannerItt, const OrvoGamePtr& game);
    void ClickBannerPromo(int value);

private:
    void DownloadAndSetImg(engine::Ref<engine::Image> image, const std::string& url);
};
