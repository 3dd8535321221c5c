#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace test {

// Sets (or, with nothing, unsets) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) before = old;
        if (value) {
            ::setenv(this->name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(this->name.c_str());
        }
    }
    ~ScopedEnv() {
        if (before) {
            ::setenv(name.c_str(), before->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name;
    std::optional<std::string> before;
};

// A proxy from the environment would send loopback requests elsewhere: none while it lives.
class NoProxy {
    ScopedEnv vars[6] = {{"http_proxy", {}}, {"https_proxy", {}}, {"all_proxy", {}},
                         {"HTTP_PROXY", {}}, {"HTTPS_PROXY", {}}, {"ALL_PROXY", {}}};
};

}  // namespace test
