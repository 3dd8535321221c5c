#pragma once

#include "engine/scene/Component.h"

// The social network's hook; it only reaches the log.
class SocialTracking : public engine::Component {
public:
    void OnInit();
    void OnHide(bool isGameShown);
};
