/*
 * Test base that gives label tests a scratch resource root and a scene of their own. Set-up writes
 * two material packs below the root and points the resource loader at it, so a label's outline
 * width tells which font folder and which material number it was given. Tests build an object with
 * Hidden, add the component under test and activate the object to trigger its first draw.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/localisation/LocalisationFixture.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace test {

// Labels in a world of their own, with material packs of known outlines: the Latin font's looks
// outline 1 and 2, the Japanese font's 4 and 5.
class Labels : public Localisation {
protected:
    void SetUp() override {
        Localisation::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("mirth-labels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an earlier run under the same name would otherwise mix with the packs
        // written next.
        std::filesystem::remove_all(root);
        WritePack("MainFont", R"([{"outlineWidth": 1}, {"outlineWidth": 2}])");
        WritePack("Japan", R"([{"outlineWidth": 4}, {"outlineWidth": 5}])");
        engine::Resources::SetRoots({root});
    }
    void TearDown() override {
        Localisation::TearDown();
        std::filesystem::remove_all(root);
    }
    void WritePack(const std::string& folder, const std::string& materials) {
        std::filesystem::create_directories(root / "TmProFonts" / folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a test loads it.
        std::ofstream(root / "TmProFonts" / folder / "MaterialPack.json")
            << R"({"type": "FontMaterialPack", "materials": )" << materials << "}";
    }
    // An inactive object with a label, to be given its components and then shown.
    engine::SceneObject* Hidden(const char* name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* object = world.Create(name, parent);
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>()->sizeDelta = {400, 100};
        object->AddComponent<engine::Label>();
        return object;
    }
    static engine::Label& LabelOf(engine::SceneObject* object) { return *object->GetComponent<engine::Label>(); }
    static int Outline(const engine::Label& label) {
        // -1 means no material and cannot be mistaken for a width from the packs.
        return label.fontMaterial ? label.fontMaterial->outlineWidth : -1;
    }

    std::filesystem::path root;
    TestWorld world;
};

}  // namespace test
