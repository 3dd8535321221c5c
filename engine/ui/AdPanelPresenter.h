#pragma once

#include <string>

#include "engine/platform/AdPresenter.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {

class Label;
class SceneObject;

// Shows the local ad network's panels in the game window: a full-screen panel with the video's
// countdown and a close button (template "Prefabs/Ads/VideoPanel"), over everything else. The
// offerwall has no offers on a desktop: it shows the same panel with a line saying so.
class AdPanelPresenter final : public AdPresenter {
public:
    void ShowVideo(float secondsLeft) override;
    void ShowOfferwall() override;
    void Hide() override;

private:
    bool Show(const std::string& text);

    Ref<SceneObject> panel;
    Ref<Label> countdown;
    Connection closeClicked;
};

}  // namespace engine
