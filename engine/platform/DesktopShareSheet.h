#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "engine/platform/ShareSheet.h"

namespace engine {

// Sharing on the desktop: the picture (PNG) and the text go into a folder of the user's pictures
// with the same name, and the text onto the clipboard. The picture is encoded beside the game,
// so the frame never waits for it.
class DesktopShareSheet final : public ShareSheet {
public:
    // folder: where shares are written, usually a folder of the game's name in
    // UserFolders::Pictures(); each file is named "<stem>-<time>".
    DesktopShareSheet(std::filesystem::path folder, std::string stem);
    ~DesktopShareSheet() override;

    void Share(std::string text, PixelPicture picture, std::function<void()> done) override;
    void Poll() override;

private:
    struct Pending {
        std::future<void> written;
        std::function<void()> done;
    };
    std::filesystem::path folder;
    std::string stem;
    std::vector<Pending> pending;
};

}  // namespace engine
