#pragma once

#include <string_view>

namespace engine {

// Opens the privacy-policy page of the settings in the installed browser. Without an address or a
// browser it warns, naming `caller` ("MainMenu"), and opens nothing.
void OpenPrivacyPage(std::string_view caller);

}  // namespace engine
