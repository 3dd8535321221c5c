/*
 * Passes an address to the platform's Launch only once IsWebAddress accepts it; otherwise logs a
 * warning and answers false.
 */
#include "engine/platform/Browser.h"

#include "engine/platform/WebAddress.h"
#include "engine/util/Log.h"

namespace engine {

bool Browser::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Browser: refused to open an address that is not http or https.");
        return false;
    }
    return Launch(std::string(address));
}

}  // namespace engine
