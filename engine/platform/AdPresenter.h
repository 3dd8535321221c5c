#pragma once

#include <functional>

namespace engine {

// Puts the local ad network's panels on screen: a full-screen video panel with its countdown and
// a close button, and the offerwall.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Every frame while a video plays, with the seconds of it left (0 once watched to the end).
    virtual void ShowVideo(float secondsLeft) = 0;
    virtual void ShowOfferwall() = 0;
    virtual void Hide() = 0;

    // The panel's close button calls this; the network sets it.
    std::function<void()> closePressed;
};

}  // namespace engine
