/*
 * Checks what a data record does when its kind overrides nothing, and how its picture is freed.
 * The fixture writes a one-pixel PNG and a JSON record that refers to it into a temporary folder;
 * the tests then load that record through the resource system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/data/BaseGameData.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderRegistration.h"
#include "engine/util/Png.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"

namespace {

// A record kind that adds nothing: what every data asset inherits.
class PlainData : public BaseGameData {};

class BaseGameDataTest : public ::testing::Test {
protected:
    BaseGameDataTest() {
        // An ofstream does not create folders, so this one must exist before the picture is
        // written.
        std::filesystem::create_directories(root / "Faces");
        engine::Resources::SetRoots({root.Path()});
        engine::RegisterRenderComponents();
        // The name must equal the "type" in the JSON below, which selects the class to build.
        engine::DataAssetRegistry::Register<PlainData>("PlainData");
        const std::uint8_t red[] = {255, 0, 0, 255};
        const auto png = engine::EncodePng(1, 1, engine::PixelLayout::Rgba, red);
        std::ofstream(root / "Faces/face.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                        static_cast<std::streamsize>(png.size()));
        std::ofstream(root / "Plain.json") << R"({ "type": "PlainData", "UniqueID": 7, "roomID": 2, "sprite": "Faces/face" })";
    }
    // The body runs before root is destroyed, so the static state is reset while the folder still
    // exists.
    ~BaseGameDataTest() override { engine::StaticState::ResetAll(); }
    test::TempFolder root;
};

TEST_F(BaseGameDataTest, ARecordOfTheBaseKindIsLockedStaysLockedAndGivesNoPicture) {
    auto data = engine::Resources::Load<PlainData>("Plain");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->UniqueID, 7);
    EXPECT_EQ(data->roomID, 2);
    ASSERT_NE(data->sprite, nullptr) << "the authored picture is kept";
    EXPECT_FALSE(data->IsUnlocked());
    // Unlock has no effect on the base kind, and GetSprite gives null although the sprite field is
    // set.
    data->Unlock();
    EXPECT_FALSE(data->IsUnlocked());
    EXPECT_EQ(data->GetSprite(), nullptr);
}

TEST_F(BaseGameDataTest, UnloadingTheSpriteFreesThePictureAndClearsTheField) {
    auto data = engine::Resources::Load<PlainData>("Plain");
    ASSERT_NE(data, nullptr);
    // A weak pointer does not keep the picture alive, so expired() shows that no owner is left
    // anywhere, a resource cache included.
    std::weak_ptr<engine::Sprite> picture = data->sprite;
    data->UnloadSprite();
    EXPECT_EQ(data->sprite, nullptr);
    EXPECT_TRUE(picture.expired());
    data->UnloadSprite();  // nothing left to free
    EXPECT_NE(engine::Resources::Load<engine::Sprite>("Faces/face"), nullptr) << "a later load reads it again";
}

}  // namespace
