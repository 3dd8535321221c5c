#pragma once

namespace app {

// The game's name, from the build (the project's name). The engine knows no game: the program
// hands these to what the desktop shows or files under the game's name (the window, the data and
// settings folders, notifications, web requests, shared pictures, the installed files).
struct GameIdentity {
    static constexpr const char* kName = MIRTH_GAME_NAME;      // shown to the player
    static constexpr const char* kFolder = MIRTH_GAME_FOLDER;  // lower case, for folder names
};

}  // namespace app
