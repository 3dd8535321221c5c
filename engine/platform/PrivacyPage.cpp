/*
 * Opens the privacy page by way of two services: Settings supplies the address and Browser opens
 * it. The address is looked at first, so a run that has neither gets only the warning about the
 * address.
 */
#include "engine/platform/PrivacyPage.h"

#include <string>

#include "engine/platform/Browser.h"
#include "engine/platform/Settings.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace engine {

void OpenPrivacyPage(std::string_view caller) {
    const Settings* settings = Services::Get<Settings>();
    const std::string address = settings ? settings->privacyPageUrl : std::string();
    if (address.empty()) {
        Log::Warning(std::string(caller) + ": no privacy-policy address is set; the page is not opened");
        return;
    }
    Browser* browser = Services::Get<Browser>();
    if (!browser) {
        Log::Warning(std::string(caller) + ": no browser is installed; the privacy-policy page is not opened");
        return;
    }
    browser->Open(address);
}

}  // namespace engine
