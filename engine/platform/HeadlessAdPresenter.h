#pragma once

#include "engine/platform/AdPresenter.h"

namespace engine {

// Nobody watches a headless run: it draws nothing, lets a video play to its end and then closes
// it, and closes the offerwall at once, so an ad never holds the game up.
class HeadlessAdPresenter final : public AdPresenter {
public:
    void ShowVideo(float secondsLeft) override {
        if (secondsLeft <= 0.f && closePressed) closePressed();
    }
    void ShowOfferwall() override {
        if (closePressed) closePressed();
    }
    void Hide() override {}
};

}  // namespace engine
