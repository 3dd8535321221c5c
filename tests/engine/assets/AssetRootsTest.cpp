/*
 * Checks where a program's asset folders are found: from its own path, for an installed and for a
 * built layout, and from an environment variable. The fixture builds empty folder trees below a
 * temporary folder named after the test, and no program file is needed because the search starts
 * from the path alone.
 */
#include "engine/assets/AssetRoots.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Roots = std::vector<fs::path>;

class AssetRootsTest : public ::testing::Test {
protected:
    AssetRootsTest() {
        // A folder of its own: ctest runs the cases side by side.
        top = fs::path(testing::TempDir()) / (std::string("asset-roots-") +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left; a stale folder could turn an expected
        // empty result into a match.
        fs::remove_all(top);
    }
    ~AssetRootsTest() override { fs::remove_all(top); }

    void Folders(std::initializer_list<const char*> folders) {
        for (const char* folder : folders) fs::create_directories(top / folder);
    }

    fs::path top;
};

TEST_F(AssetRootsTest, AnInstalledProgramReadsItsShareFolderAndABuiltOneItsBuildFolder) {
    Folders({"prefix/bin", "prefix/share/game/assets", "prefix/share/game/generated",
             "build/app", "build/tests/deep/er", "build/assets", "build/generated", "bare/bin"});
    const struct {
        const char* program;
        const char* installFolder;
        Roots roots;
    } cases[] = {
        {"prefix/bin/game", "game", {top / "prefix/share/game/assets", top / "prefix/share/game/generated"}},
        {"prefix/bin/game", "", {}},  // only the program knows what it is installed as
        {"prefix/bin/game", "other", {}},
        {"build/app/game", "game", {top / "build/assets", top / "build/generated"}},
        {"build/tests/deep/er/game_tests", "", {top / "build/assets", top / "build/generated"}},
        {"bare/bin/game", "game", {}},
    };
    for (const auto& c : cases) {
        // From build/tests/deep/er the result is still build/assets and build/generated, three
        // levels up. A prefix without a share folder of the given name, or a tree without assets,
        // gives an empty list.
        EXPECT_EQ(engine::AssetRoots::Beside(top / c.program, c.installFolder), c.roots)
            << c.program << " as " << c.installFolder;
    }
}

TEST(AssetRoots, TheEnvironmentChoosesEitherRoot) {
    const char* kept = std::getenv("MIRTH_ASSETS");
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    const std::string keptAssets = kept ? kept : "";
    setenv("MIRTH_ASSETS", "/elsewhere/assets", 1);
    const Roots roots = engine::AssetRoots::ForRunningProgram({});
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), "/elsewhere/assets");
    // A variable that was unset is removed again rather than set to an empty text, which programs
    // can tell apart.
    if (kept) {
        setenv("MIRTH_ASSETS", keptAssets.c_str(), 1);
    } else {
        unsetenv("MIRTH_ASSETS");
    }
}

}  // namespace
