#pragma once

#include <filesystem>

namespace engine {

// The user's folders by the XDG base-directory and user-directory rules.
class UserFolders {
public:
    // $HOME, or the home folder of the user's account.
    static std::filesystem::path Home();
    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    static std::filesystem::path ConfigHome();
    // XDG_PICTURES_DIR of the config home's user-dirs.dirs, else ~/Pictures.
    static std::filesystem::path Pictures();
};

}  // namespace engine
