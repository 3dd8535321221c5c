/*
 * Tests sharing on the desktop, which writes each share as a picture and a text file with the same
 * stem, and the fake that keeps shares in memory. Share must return before its completion callback
 * runs, so the tests count completions and poll until they arrive. The written files are examined
 * once the desktop sheet has been destroyed.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/util/Log.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Binary mode, because this also reads PNG files, whose bytes must not be changed.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::filesystem::path> Files(const std::filesystem::path& folder, const std::string& extension) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) found.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting lets the picture and the text at the same
    // index belong to the same share.
    std::sort(found.begin(), found.end());
    return found;
}

// Polls like the frame loop until `count` completions arrived, then a few frames more.
void PollUntil(ShareSheet& sheet, const int& completions, int count) {
    // The callback changes the counter behind this reference while the loop runs. The time limit
    // turns a missing completion into a failed check instead of a hang.
    for (auto giveUp = std::chrono::steady_clock::now() + 20s;
         completions < count && std::chrono::steady_clock::now() < giveUp;) {
        sheet.Poll();
        std::this_thread::sleep_for(1ms);
    }
    // A completion delivered twice would show up in these extra polls.
    for (int frame = 0; frame < 3; ++frame) sheet.Poll();
}

}  // namespace

TEST(DesktopShareSheet, WritesPictureAndTextSideBySideAndCompletesEachShareOnce) {
    test::TempFolder pictures;
    // This folder is not created here, so the sheet has to do it.
    const auto folder = pictures / "Mirthhoofs";
    // 3 x 2 RGB, rows from the bottom: a red lower-left corner, the rest grey.
    PixelPicture picture{3, 2, 3, std::vector<std::uint8_t>(18, 128)};
    // The 18 bytes are 3 x 2 pixels of 3 channels, so the first three bytes are the lower-left
    // pixel, which becomes 255, 0, 0.
    picture.pixels[0] = 255;
    picture.pixels[1] = 0;
    picture.pixels[2] = 0;
    int completions = 0;
    {
        DesktopShareSheet sheet(folder, "Hoofs");
        sheet.Share("New treasure awaits! #Mirthhoofs", picture, [&] { ++completions; });
        sheet.Share("Another one", picture, [&] { ++completions; });
        EXPECT_EQ(completions, 0) << "completed inside Share";
        PollUntil(sheet, completions, 2);
    }
    EXPECT_EQ(completions, 2);

    const auto pngs = Files(folder, ".png");
    const auto texts = Files(folder, ".txt");
    ASSERT_EQ(pngs.size(), 2u) << "a share overwrote another";
    ASSERT_EQ(texts.size(), 2u);
    std::vector<std::string> written;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pngs[i].stem(), texts[i].stem());
        EXPECT_TRUE(pngs[i].filename().string().starts_with("Hoofs-"));
        written.push_back(ReadFile(texts[i]));
        std::string why;
        const auto back = PixelPicture::Decode(ReadFile(pngs[i]), 100, why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->width, 3);
        EXPECT_EQ(back->height, 2);
        // The RGB picture comes back with four channels and an alpha of 255. Index 4 is therefore
        // the red value of the second pixel, one of the grey ones.
        EXPECT_EQ(std::vector<std::uint8_t>(back->pixels.begin(), back->pixels.begin() + 4),
                  (std::vector<std::uint8_t>{255, 0, 0, 255}));
        EXPECT_EQ(back->pixels[4], 128);
    }
    // The order of the file names need not be the order of sharing, so the texts are sorted before
    // they are compared.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Another one", "New treasure awaits! #Mirthhoofs"}));
}

TEST(DesktopShareSheet, AMalformedPictureKeepsTheTextAndStillCompletes) {
    test::TempFolder pictures;
    int completions = 0;
    LogCapture log;
    {
        DesktopShareSheet sheet(pictures.Path(), "Hoofs");
        // 4 x 4 pixels of 3 channels need 48 bytes and only 3 are given, so no PNG can be made.
        sheet.Share("hellooooo", PixelPicture{4, 4, 3, {1, 2, 3}}, [&] { ++completions; });
        PollUntil(sheet, completions, 1);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Files(pictures.Path(), ".png").empty());
    ASSERT_EQ(Files(pictures.Path(), ".txt").size(), 1u);
    EXPECT_EQ(ReadFile(Files(pictures.Path(), ".txt")[0]), "hellooooo");
    EXPECT_TRUE(log.ContainsPart("only the text is kept"));
}

TEST(FakeShareSheet, RecordsWhatWasSharedAndCompletesAtTheNextPoll) {
    FakeShareSheet sheet;
    int completions = 0;
    sheet.Share("hellooooo", PixelPicture{1, 1, 3, {9, 9, 9}}, [&] { ++completions; });
    // A share without a callback is recorded like the others, and Poll has to pass over the null.
    sheet.Share("no callback", {}, nullptr);
    EXPECT_EQ(completions, 0);
    sheet.Poll();
    // The second Poll must not complete the first share again.
    sheet.Poll();
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(sheet.SharedItems().size(), 2u);
    EXPECT_EQ(sheet.SharedItems()[0].text, "hellooooo");
    EXPECT_EQ(sheet.SharedItems()[0].picture.width, 1);
}
