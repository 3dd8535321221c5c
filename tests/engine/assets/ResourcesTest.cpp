/*
 * Checks how resources are found, cached and released. A load looks up a path without extension
 * below the roots and returns a shared handle, and the cache keeps its own handle under type and
 * path together. The tests therefore compare pointers to see whether an object was reused, and use
 * weak pointers to see whether it was freed. Unload drops one entry, UnloadUnused those that
 * nobody else holds, and a reset drops all of them with the roots.
 */
#include "engine/assets/AssetRoots.h"

#include "AssetFixture.h"

using namespace assets_test;
using engine::ObjectTemplate;
using engine::Resources;
using Lines = std::vector<std::string>;

namespace {

class ResourcesTest : public AssetTest {};

TEST_F(ResourcesTest, AMissingResourceIsAnErrorAndIsNotCachedSoALaterLoadFindsIt) {
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Note>("AudioClips/late"), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines{"Resource not found: \"AudioClips/late\" (assets_test::Note)"});

    Write("AudioClips/late.txt", "here now");
    auto note = Resources::Load<Note>("AudioClips/late");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "here now");
    EXPECT_EQ(Resources::Load<Note>("AudioClips/late"), note);
}

TEST_F(ResourcesTest, PathsStayInsideTheRootsAndTypesMustBeRegistered) {
    Write("inside.txt", "x");
    // The last path goes down one folder and up two, so it ends outside although it starts with a
    // plain name.
    for (const char* path : {"", "../inside", "/inside", "a/../../inside"}) {
        engine::LogCapture log;
        EXPECT_EQ(Resources::Load<Note>(path), nullptr) << path;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error),
                  Lines{"Resource path \"" + std::string(path) + "\" must be relative and stay inside the resources"});
    }
    // Local to this test, so no loader can have been registered for it.
    struct Unknown {};
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Unknown>("inside"), nullptr);
    EXPECT_TRUE(log.ContainsPart("is not a resource type (loading \"inside\")"));
}

TEST_F(ResourcesTest, LoadAllGivesAFoldersResourcesOfTheTypeInByteWiseNameOrder) {
    for (const char* name : {"b", "B", "a", "_x", "\xC3\xA4", "Sub/deeper"})
        Write(std::string("Skins/") + name + ".txt", name);
    Write("Skins/a.json", R"({ "name": "not a note" })");
    const auto second = root / "second";
    // The root is added before its folder exists; files are looked for when something is loaded.
    Resources::AddRoot(second);
    std::filesystem::create_directories(second / "Skins");
    std::ofstream(second / "Skins" / "c.txt") << "c";
    std::ofstream(second / "Skins" / "a.txt") << "shadowed";

    std::vector<std::string> texts;
    for (const auto& note : Resources::LoadAll<Note>("Skins/")) texts.push_back(note->text);
    // Byte order puts "B" (0x42) before "_" (0x5F), then the small letters, then the UTF-8 name
    // starting with 0xC3. The file in Sub is missing because subfolders aren't searched, and
    // a.json because it is not a Note.
    EXPECT_EQ(texts, (Lines{"B", "_x", "a", "b", "c", "\xC3\xA4"})) << "the first root wins a name";
    EXPECT_EQ(Resources::LoadAll<Note>("Skins")[2], Resources::Load<Note>("Skins/a")) << "the same cached objects";
    EXPECT_TRUE(Resources::LoadAll<Note>("Nowhere").empty());
}

TEST_F(ResourcesTest, TwoResourcesOfDifferentTypesShareAPath) {
    Write("AnimationSprites/Dogs/UnknownCatIcon.txt", "picture");
    Write("AnimationSprites/Dogs/UnknownCatIcon.json", R"({ "name": "Face" })");
    auto picture = Resources::Load<Note>("AnimationSprites/Dogs/UnknownCatIcon");
    auto face = Resources::Load<ObjectTemplate>("AnimationSprites/Dogs/UnknownCatIcon");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(picture->text, "picture");
    EXPECT_EQ(face->name(), "Face");

    Resources::Unload<Note>("AnimationSprites/Dogs/UnknownCatIcon");
    EXPECT_EQ(Resources::Load<ObjectTemplate>("AnimationSprites/Dogs/UnknownCatIcon"), face);
    // The old picture is still held, so its address can't be reused and a different pointer means
    // a new object.
    EXPECT_NE(Resources::Load<Note>("AnimationSprites/Dogs/UnknownCatIcon"), picture);
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsHeldAndFreesTheRest) {
    Write("Rooms/held.txt", "held");
    Write("Rooms/dropped.txt", "dropped");
    auto held = Resources::Load<Note>("Rooms/held");
    // No handle is kept, which leaves the cache as the only owner.
    std::weak_ptr<Note> dropped = Resources::Load<Note>("Rooms/dropped");
    ASSERT_FALSE(dropped.expired()) << "the cache holds it";

    Resources::UnloadUnused();
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::Load<Note>("Rooms/held"), held) << "still cached";

    std::weak_ptr<Note> released = held;
    held.reset();
    Resources::UnloadUnused();
    EXPECT_TRUE(released.expired());
}

TEST_F(ResourcesTest, UnloadDropsTheEntryWhileAUserKeepsItsHandle) {
    Write("TmProFonts/Korean/Font.txt", "font");
    auto byPath = Resources::Load<Note>("TmProFonts/Korean/Font");
    Resources::Unload<Note>("TmProFonts/Korean/Font");
    EXPECT_EQ(byPath->text, "font") << "the label still draws with it";
    auto reloaded = Resources::Load<Note>("TmProFonts/Korean/Font");
    EXPECT_NE(reloaded, byPath);

    std::weak_ptr<Note> gone = reloaded;
    // Removes the cache's handle, leaving the local one as the last; without this call the object
    // would survive the reset below.
    Resources::Unload(reloaded);
    reloaded.reset();
    EXPECT_TRUE(gone.expired()) << "unloaded by its handle, it goes with the last user";
}

TEST_F(ResourcesTest, ResetEmptiesTheCacheAndGoesBackToTheDefaultRoots) {
    Write("Kept.txt", "kept");
    std::weak_ptr<Note> kept = Resources::Load<Note>("Kept");
    ASSERT_FALSE(kept.expired());
    engine::StaticState::ResetAll();
    // Checked before anything else is loaded: the test kept no handle, so the object went with the
    // cache.
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(Resources::Roots(), engine::AssetRoots::ForRunningProgram({}));
}

}  // namespace
