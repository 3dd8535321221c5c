/*
 * Builds the ad panel from its template on first use, then reuses it for both videos and the
 * offerwall by changing its text. Show reports whether a panel is up. Both callers answer a
 * failure by raising closePressed, so whoever waits for the ad to end is not left hanging.
 */
#include "engine/ui/AdPanelPresenter.h"

#include <cmath>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/util/Log.h"

namespace engine {

bool AdPanelPresenter::Show(const std::string& text) {
    if (!panel) {
        World* world = World::Current();
        auto source = Resources::Load<ObjectTemplate>("Prefabs/Ads/VideoPanel");
        if (!world || !source) return false;
        SceneObject* made = Instantiate(*source, nullptr);
        if (!made) return false;
        world->scenes().DontDestroyOnLoad(*made);  // room and scene changes never cut a video short
        panel = made->ref();
        SceneObject* label = made->Find("Countdown");
        // A template without this label still works: the reference stays empty and the text is
        // skipped.
        countdown = label && label->GetComponent<Label>() ? label->GetComponent<Label>()->self<Label>() : Ref<Label>();
        SceneObject* close = made->Find("Close");
        if (Button* button = close ? close->GetComponent<Button>() : nullptr) {
            closeClicked = button->onClick.Connect([this] {
                // Looked up at click time, so a handler set after the panel was built is still
                // called.
                if (closePressed) closePressed();
            });
        }
    }
    panel->SetActive(true);
    if (countdown) countdown->SetText(text);
    return true;
}

void AdPanelPresenter::ShowVideo(float secondsLeft) {
    // Rounded up, so 4.2 shows 5 and 0.3 shows 1; the reward line appears only once no time is
    // left.
    const int seconds = static_cast<int>(std::ceil(secondsLeft > 0.f ? secondsLeft : 0.f));
    const std::string text = seconds > 0 ? "Video ends in " + std::to_string(seconds) + " s" : "Reward earned";
    if (!Show(text)) {
        Log::Warning("The ad panel could not be shown; the video is closed");
        if (closePressed) closePressed();
    }
}

void AdPanelPresenter::ShowOfferwall() {
    if (!Show("No offers on this device")) {
        Log::Warning("The ad panel could not be shown; the offerwall is closed");
        if (closePressed) closePressed();
    }
}

void AdPanelPresenter::Hide() {
    if (panel) panel->SetActive(false);
}

}  // namespace engine
