#pragma once

#include "core/popups/IBackKeyHandler.h"
#include "engine/scene/Component.h"

// The rate-me prompt. Here: putting it off, which the back key does; asking and rating come with
// the rating service.
class RateMe : public engine::Component, public IBackKeyHandler {
public:
    static constexpr const char* NextRateMomentKey = "NextRateMoment";

    // The prompt comes back in two days by the device clock; it closes now.
    void AskLater();
    // The back key puts it off.
    void OnBackKey() override { AskLater(); }
};
