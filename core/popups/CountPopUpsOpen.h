#pragma once

#include "engine/scene/Component.h"

// On a pop-up opened without the pop-up manager: the manager recounts as it opens and closes, so
// the tap-catcher behind the pop-ups stays right.
class CountPopUpsOpen : public engine::Component {
public:
    void OnEnable() override { Recount(); }
    void OnDisable() override { Recount(); }

private:
    static void Recount();
};
