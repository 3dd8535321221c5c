/*
 * Finds the assets and generated folders from the program's own location, then lets environment
 * variables replace either one. The installed layout is tried before the walk up through the
 * parent folders.
 */
#include "engine/assets/AssetRoots.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsFolder(const fs::path& path) {
    std::error_code error;
    // The error_code overload makes an unreadable path count as no folder instead of throwing.
    return fs::is_directory(path, error);
}

fs::path RunningProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

}  // namespace

std::vector<fs::path> AssetRoots::Beside(const fs::path& program, std::string_view installFolder) {
    if (program.empty()) return {};
    const fs::path folder = program.parent_path();
    if (!installFolder.empty()) {
        const fs::path share = folder.parent_path() / "share" / installFolder;
        if (IsFolder(share / "assets")) return {share / "assets", share / "generated"};
    }
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        if (IsFolder(above / "assets") && IsFolder(above / "generated")) return {above / "assets", above / "generated"};
        // The file system root is its own parent, so without this the walk would not end.
        if (above == above.parent_path()) break;
    }
    return {};
}

std::vector<fs::path> AssetRoots::ForRunningProgram(std::string_view installFolder) {
    std::vector<fs::path> roots = Beside(RunningProgram(), installFolder);
    // Pads to two places so each variable has its slot even when nothing was found; places still
    // empty are removed below.
    roots.resize(2);
    const char* variables[] = {"MIRTH_ASSETS", "MIRTH_GENERATED"};
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const char* set = std::getenv(variables[i]);
        if (set && *set) roots[i] = set;
    }
    std::erase(roots, fs::path());
    return roots;
}

}  // namespace engine
