#pragma once

#include <string>
#include <vector>

#include "engine/platform/Browser.h"

namespace engine {

// A browser for tests: remembers the addresses it was asked to open.
class FakeBrowser final : public Browser {
public:
    const std::vector<std::string>& Opened() const { return opened; }

protected:
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }

private:
    std::vector<std::string> opened;
};

}  // namespace engine
