/*
 * Works out folders from the environment, falling back step by step. Pictures finds its file
 * through ConfigHome, and ConfigHome falls back on Home, so a changed HOME moves all three unless
 * a more specific setting names an absolute path.
 */
#include "engine/platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    std::filesystem::path path(value);
    // A relative value counts as unset, so the caller's fallback takes over.
    return path.is_absolute() ? path : std::filesystem::path();
}

// A line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path in quotes.
std::filesystem::path ReadUserDir(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    std::string line;
    const std::string prefix = name + "=\"";
    while (std::getline(in, line)) {
        // The size test rejects a line that is only the prefix, whose one quote would otherwise
        // pass as both opening and closing.
        if (!line.starts_with(prefix) || !line.ends_with('"') || line.size() <= prefix.size()) continue;
        std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
        if (value.starts_with("$HOME")) {
            // relative_path drops the leading slash: joining Home with "/Pictures" would replace
            // Home instead of extending it.
            return UserFolders::Home() / std::filesystem::path(value.substr(5)).relative_path();
        }
        if (value.starts_with('/')) return value;
    }
    return {};
}

}  // namespace

std::filesystem::path UserFolders::Home() {
    if (auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) return home;
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) return account->pw_dir;
    return "/tmp";
}

std::filesystem::path UserFolders::ConfigHome() {
    if (auto config = AbsoluteFromEnvironment("XDG_CONFIG_HOME"); !config.empty()) return config;
    return Home() / ".config";
}

std::filesystem::path UserFolders::Pictures() {
    auto pictures = ReadUserDir(ConfigHome() / "user-dirs.dirs", "XDG_PICTURES_DIR");
    if (!pictures.empty()) return pictures;
    return Home() / "Pictures";
}

}  // namespace engine
