// Writes every clip the game names as a short synthesised WAV into <out>/AudioClips/.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ClipCatalogue.h"
#include "WavFile.h"

// Renders and writes one clip at a time, returning 2 for a wrong argument count and 1 at the first
// folder or write failure; clips written before that stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <generated folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "AudioClips";
    std::error_code error;
    // The error_code overload reports failure without throwing, and an existing folder is no
    // error, so a rerun overwrites the earlier clips.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (const std::string& name : clips::ClipNames()) {
        const clips::Synth sound = clips::Render(name);
        const std::string file = (folder / (name + ".wav")).string();
        if (!clips::WriteWav(file, sound.samples(), clips::Synth::kRate)) {
            std::fprintf(stderr, "cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
