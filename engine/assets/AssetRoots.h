#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// Where a program finds its resource roots at run time, from where it is, so it runs from its
// build tree and from wherever it was installed:
// - installed, <prefix>/bin/<program> reads <prefix>/share/<installFolder>/assets and .../generated;
// - in a build tree, the nearest folder above the program that holds `assets` (the build links it
//   to the source assets) and `generated` (the art, clips and tables the build made).
// MIRTH_ASSETS and MIRTH_GENERATED in the environment take the place of either (the tests' ctest
// sets both).
class AssetRoots {
public:
    // The assets root, then the generated one; empty when neither layout is there.
    static std::vector<std::filesystem::path> Beside(const std::filesystem::path& program,
                                                     std::string_view installFolder);
    // For this process, with the environment's choices first.
    static std::vector<std::filesystem::path> ForRunningProgram(std::string_view installFolder);
};

}  // namespace engine
