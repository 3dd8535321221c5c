#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"
#include "services/promotion/OrvoGame.h"

class GoToWeb;

namespace engine {
class Image;
class SceneObject;
struct Sprite;
}  // namespace engine

// The start-up interstitial: a moment after start it picks a game of the list by its promotion
// weight, passing over this game where it can, fetches its picture (or shows the one kept from an
// earlier run) and, once the tutorial is finished and no scene load came in between, shows itself.
class OrvoCrossInterstatial : public engine::Component {
public:
    static constexpr const char* PictureKey = "ImgIntersitial";
    static constexpr const char* LinkKey = "WebLink";
    static constexpr const char* SkipTutorialTest = "Skip";

    engine::Ref<engine::SceneObject> background;
    engine::Ref<GoToWeb> webPageBtn;
    std::string gameName;
    engine::Ref<engine::SceneObject> uiGO;
    bool hasBeenLoaded = false;
    bool cancelLoad = false;
    std::string tutorialFinishedPlayerPrefsKey;
    float loadingTimeLogo = 2.1f;
    bool usingMemory = false;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void OnDisable() override;

    const OrvoGamePtr& game() const { return promoted; }
    void SetGame(OrvoGamePtr value);
    void Refresh();
    // The game to promote: weights above 1 first, then above 0, this game only when nothing else
    // can be had; none for an empty list.
    OrvoGamePtr ChooseGame(const std::vector<OrvoGamePtr>& games) const;

    void ClickPromo();
    void ClickBanner(const std::string& value);
    static void ClickCrossPromo(const std::string& gameName);
    static void ShowCrossPromo(const std::string& gameName);

private:
    engine::Sequence StartRoutine();
    void DownloadImg(const std::string& url, const std::string& link);
    void ShowStoredPicture();
    void Show(std::shared_ptr<engine::Sprite> sprite);
    OrvoGamePtr Draw(const std::vector<OrvoGamePtr>& candidates) const;

    OrvoGamePtr promoted;
    engine::Ref<engine::Image> image;
    engine::Connection sceneLoads;
};
