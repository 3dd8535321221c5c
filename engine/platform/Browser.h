#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens web pages and store links outside the game. Only http and https addresses are opened;
// anything else is refused with a warning.
class Browser {
public:
    virtual ~Browser() = default;

    // True when the address was handed to the browser.
    bool Open(std::string_view address);

protected:
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace engine
