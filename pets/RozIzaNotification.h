#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

// The bubble over the gem dog that calls the player to the day's reward; the reward window opens
// on its own once no returned pet waits with its loot.
class RozIzaNotification : public engine::Component, public engine::IPointerClickHandler {
public:
    // Present while a call to the player is pending.
    static constexpr const char* NotifiedKey = "RozIzaNotified";
    // The schedule opens the window: once no loot is pending, or at once.
    static inline engine::Event<> OpenWhenFree;
    static inline engine::Event<> OpenNow;

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnTap();
    // Closes every pop-up, opens the reward window at once and hides the bubble.
    void OpenGemStore();
};
