#pragma once

#include "engine/scene/Component.h"

// The first run's language pop-up, for a device whose language the game does not speak: its
// buttons pick the game's language (a device-language number) before the tutorial goes on.
class LanguageChoice : public engine::Component {
public:
    void ChooseLanguage(int language);
};
