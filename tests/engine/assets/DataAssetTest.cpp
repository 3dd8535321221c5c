/*
 * Loads typed data assets from JSON files and checks the objects, the sharing and the log lines
 * that result. The "type" in a file picks the registered class, whose Fields method binds the
 * values, and members that are resources themselves are loaded through the same cache. A file that
 * can't be understood gives no asset, while a bad field costs only that field. Each test writes
 * its files before loading and opens a LogCapture before the step whose messages it checks.
 */
#include "AssetFixture.h"

using namespace assets_test;
using engine::Resources;
using Lines = std::vector<std::string>;

namespace {

// A plain struct with a Fields method is enough to be nested in a list; it is neither an asset nor
// registered.
struct Part {
    std::string name;
    engine::Color color{1, 1, 1, 1};
    void Fields(engine::FieldBinder& f) {
        f("name", name);
        f("color", color);
    }
};

class GameData : public engine::DataAsset {
public:
    void Fields(engine::FieldBinder& f) override {
        f("UniqueID", UniqueID);
        f("roomID", roomID);
        f("sprite", sprite);
    }
    int UniqueID = 0;
    int roomID = 0;
    std::shared_ptr<Note> sprite;
};

class PetData : public GameData {
public:
    void Fields(engine::FieldBinder& f) override {
        // The base fields are bound first, so a file lists inherited and own members side by side
        // at one level. The order also shows in the order of the warnings.
        GameData::Fields(f);
        f("finalScale", finalScale);
        f("parts", parts);
        // The name in the file is a C++ keyword, so the member has to be called something else.
        f("friend", friendData);
    }
    float finalScale = 100;
    std::vector<Part> parts;
    std::shared_ptr<PetData> friendData;
};

class RoomInfo : public GameData {};

class DataAssetTest : public AssetTest {
protected:
    DataAssetTest() {
        // The name in the files is independent of the class name, and messages use the registered
        // one, as in "CatData.UniqueID".
        engine::DataAssetRegistry::Register<PetData>("CatData");
        engine::DataAssetRegistry::Register<RoomInfo>("RoomData");
    }
};

TEST_F(DataAssetTest, LoadsByItsTypeWithBaseAndOwnFieldsAndNestedLists) {
    Write("AnimationSprites/face3.txt", "face");
    Write("DogsData/Room_1/CatData_3.json", R"({ "type": "CatData", "UniqueID": 3, "roomID": 1,
        "sprite": "AnimationSprites/face3", "parts": [ { "name": "mouth", "color": "#FF0000" }, { "name": "eyes" } ] })");
    engine::LogCapture log;
    auto pet = Resources::Load<PetData>("DogsData/Room_1/CatData_3");
    ASSERT_NE(pet, nullptr);
    // The text after << is evaluated only when the check fails, so front() isn't called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(pet->name(), "CatData_3");
    EXPECT_EQ(pet->UniqueID, 3);
    EXPECT_EQ(pet->roomID, 1);
    EXPECT_FLOAT_EQ(pet->finalScale, 100);
    ASSERT_NE(pet->sprite, nullptr);
    EXPECT_EQ(pet->sprite->text, "face");
    ASSERT_EQ(pet->parts.size(), 2u);
    EXPECT_EQ(pet->parts[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(pet->parts[1].name, "eyes");
    EXPECT_EQ(pet->parts[1].color, (engine::Color{1, 1, 1, 1}));

    EXPECT_EQ(Resources::Load<engine::DataAsset>("DogsData/Room_1/CatData_3"), pet)
        << "one asset whatever it is asked as";
    EXPECT_EQ(Resources::Load<GameData>("DogsData/Room_1/CatData_3"), nullptr) << "GameData is not registered";
}

TEST_F(DataAssetTest, AnAssetOfAnotherTypeAtThePathIsNone) {
    Write("Rooms/Room_0/RoomData.json", R"({ "type": "RoomData", "UniqueID": 0 })");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<PetData>("Rooms/Room_0/RoomData"), nullptr);
    EXPECT_TRUE(log.ContainsPart("Resource \"Rooms/Room_0/RoomData\" is not a "));
    EXPECT_NE(Resources::Load<RoomInfo>("Rooms/Room_0/RoomData"), nullptr);

    Write("DogsData/Room_0/CatData_1.json", R"({ "type": "CatData", "UniqueID": 1 })");
    Write("DogsData/Room_0/CatData_0.json", R"({ "type": "CatData", "UniqueID": 0 })");
    Write("DogsData/Room_0/Info.json", R"({ "type": "RoomData" })");
    // Drops the error of the mismatched Load above, so that the check below sees LoadAll's
    // messages alone.
    log.Clear();
    std::vector<int> ids;
    // The files were written as 1, then 0, so the order 0, 1 comes from their names.
    for (const auto& pet : Resources::LoadAll<PetData>("DogsData/Room_0")) ids.push_back(pet->UniqueID);
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
    EXPECT_TRUE(log.Lines().empty()) << "LoadAll passes over other types quietly";
}

TEST_F(DataAssetTest, BadFilesGiveAnErrorLineAndNoAsset) {
    struct Case {
        const char* text;
        const char* error;  // after "<file>: "
    };
    const Case cases[] = {
        {"{ \"type\": \"CatData\",\n  \"UniqueID\": 3,,\n}",
         "line 2, column 17: syntax error while parsing object key - "
         "unexpected ','; expected string literal"},
        {R"({ "UniqueID": 3 })", "a data asset names its type in \"type\""},
        {R"({ "type": "DogData" })", "unknown data asset type \"DogData\""},
    };
    for (const Case& c : cases) {
        // The reference points into the array, so the difference is the case's index; it gives
        // each case a path of its own.
        const std::string path = "Bad/Asset" + std::to_string(&c - cases);
        const std::string file = Write(path + ".json", c.text);
        engine::LogCapture log;
        EXPECT_EQ(Resources::Load<PetData>(path), nullptr) << c.text;
        EXPECT_EQ(log.Texts(engine::LogLevel::Error), Lines{file + ": " + c.error});
    }
}

TEST_F(DataAssetTest, WrongAndUnknownFieldsAreReportedWithTheFile) {
    const std::string file = Write("Pets/Odd.json", R"({ "type": "CatData", "UniqueID": "three", "colour": 1,
        "parts": [ { "name": "ear", "size": 2 } ] })");
    engine::LogCapture log;
    auto pet = Resources::Load<PetData>("Pets/Odd");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->UniqueID, 0);
    // Warnings follow the order of binding and not of the file: "colour" stands before "parts",
    // but an object's unknown members are reported after its known fields, nested ones included.
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (Lines{file + ": field \"CatData.UniqueID\" should be a whole number; it keeps its default",
                     file + ": unknown field \"CatData.parts[0].size\", skipped",
                     file + ": unknown field \"CatData.colour\", skipped"}));
}

TEST_F(DataAssetTest, ResourcesHeldByAnUnusedAssetGoInTheSameUnloadUnused) {
    Write("Faces/a.txt", "face");
    Write("Pets/Held.json", R"({ "type": "CatData", "sprite": "Faces/a", "friend": "Pets/Other" })");
    Write("Pets/Other.json", R"({ "type": "CatData", "UniqueID": 9 })");
    // The returned handle is a temporary, so from here on the cache alone keeps the asset alive.
    // Weak pointers let the test watch it go.
    std::weak_ptr<PetData> pet = Resources::Load<PetData>("Pets/Held");
    ASSERT_FALSE(pet.expired());
    std::weak_ptr<Note> face = pet.lock()->sprite;
    std::weak_ptr<PetData> other = pet.lock()->friendData;
    ASSERT_FALSE(other.expired());
    EXPECT_EQ(other.lock()->UniqueID, 9);

    // The sprite and the friend are held by the first asset as well as by the cache, so they
    // become unused only once that asset is freed. One call has to follow such chains to the end.
    Resources::UnloadUnused();
    EXPECT_TRUE(pet.expired());
    EXPECT_TRUE(face.expired());
    EXPECT_TRUE(other.expired());
}

TEST_F(DataAssetTest, AnAssetThatNamesItselfIsAnErrorNotAnEndlessLoad) {
    Write("Pets/Loop.json", R"({ "type": "CatData", "friend": "Pets/Loop" })");
    engine::LogCapture log;
    auto pet = Resources::Load<PetData>("Pets/Loop");
    ASSERT_NE(pet, nullptr);
    // The inner request fails and leaves the member null, while the outer load goes on and returns
    // its asset.
    EXPECT_EQ(pet->friendData, nullptr);
    EXPECT_TRUE(log.Contains("Resource \"Pets/Loop\" refers to itself"));
}

}  // namespace
