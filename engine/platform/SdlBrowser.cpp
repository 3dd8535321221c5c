/*
 * Hands an address to SDL and turns its status code, zero for success, into the bool Launch
 * returns.
 */
#include "engine/platform/SdlBrowser.h"

#include <SDL.h>

#include "engine/util/Log.h"

namespace engine {

bool SdlBrowser::Launch(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(std::string("Browser: the page could not be opened: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
