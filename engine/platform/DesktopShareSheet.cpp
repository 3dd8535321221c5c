/*
 * Puts the text on the clipboard at once and writes the picture and text files in an async task
 * per share. Share and Poll touch the pending list on the caller's side; the task works only on
 * its own copies. A completion runs from Poll, after its task has finished, whether or not the
 * files could be written.
 */
#include "engine/platform/DesktopShareSheet.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <system_error>
#include <utility>

#include <SDL.h>

#include "engine/util/Log.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A new file "<prefix>-<time>[-n]<extension>" that did not exist before; the stem is answered.
File CreateNew(const std::filesystem::path& folder, const std::string& prefix, const std::string& extension,
               std::string& stem) {
    const std::string base = prefix + "-" + TimeStamp();
    // The first try is the bare name, and later ones count from 2: "pet-20300102-030405", then
    // "pet-20300102-030405-2", up to "-999". When none can be created the answer is an empty File.
    for (int n = 1; n < 1000; ++n) {
        stem = n == 1 ? base : base + "-" + std::to_string(n);
        // "x": fails when the file is there, so two shares in one second never overwrite each other.
        File file(std::fopen((folder / (stem + extension)).c_str(), "wbx"), std::fclose);
        if (file) return file;
    }
    return File(nullptr, std::fclose);
}

bool WriteAll(std::FILE* file, const std::string& bytes) {
    // The flush pushes buffered bytes out to the system, so that a failed write, as on a full
    // disk, already counts here.
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

void WriteShare(const std::filesystem::path& folder, const std::string& prefix, const std::string& text,
                const PixelPicture& picture) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto png = picture.EncodePng();
    if (!png) Log::Warning("Share: the picture is empty or malformed; only the text is kept.");

    std::string stem;
    bool written = false;
    // The first file claims the stem. With a picture that is the .png, and the text then follows
    // under the same stem; without one the text itself is the first file.
    if (File first = CreateNew(folder, prefix, png ? ".png" : ".txt", stem)) {
        written = WriteAll(first.get(), png ? *png : text);
        if (png) {
            File textFile(std::fopen((folder / (stem + ".txt")).c_str(), "wb"), std::fclose);
            written = written && textFile && WriteAll(textFile.get(), text);
        }
    }
    if (!written) Log::Warning("Share: the share could not be written to the pictures folder.");
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path folder, std::string stem)
    : folder(std::move(folder)), stem(std::move(stem)) {}

DesktopShareSheet::~DesktopShareSheet() {
    // Waits for writes still under way, so the files are finished before the object goes. Their
    // completions are not called.
    for (Pending& share : pending) share.written.wait();
}

void DesktopShareSheet::Share(std::string text, PixelPicture picture, std::function<void()> done) {
    // Without a window (headless) SDL refuses, and nothing else changes.
    SDL_SetClipboardText(text.c_str());
    auto written = std::async(std::launch::async,
                              [folder = folder, prefix = stem, text = std::move(text), picture = std::move(picture)] {
                                  WriteShare(folder, prefix, text, picture);
                              });
    pending.push_back({std::move(written), std::move(done)});
}

void DesktopShareSheet::Poll() {
    std::vector<std::function<void()>> ready;
    std::erase_if(pending, [&](Pending& share) {
        // A wait of zero seconds only asks whether the task has finished, so Poll does not block
        // on a slow write.
        if (share.written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        ready.push_back(std::move(share.done));
        return true;
    });
    // Run after the list is settled: a completion may start the next share.
    for (auto& done : ready) {
        if (done) done();
    }
}

}  // namespace engine
