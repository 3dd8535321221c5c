#pragma once

#include "engine/platform/Browser.h"

namespace engine {

// The desktop's own browser, through SDL_OpenURL.
class SdlBrowser final : public Browser {
protected:
    bool Launch(const std::string& address) override;
};

}  // namespace engine
