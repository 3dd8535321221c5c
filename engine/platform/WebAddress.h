#pragma once

#include <string_view>

namespace engine {

// True for a well-formed http or https address with a host. Links, pages and pictures that leave
// the game are held to this; every other kind of address (file:, ftp:, javascript:, a bare word)
// is refused.
bool IsWebAddress(std::string_view address);

}  // namespace engine
