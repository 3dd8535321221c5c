/*
 * Gives the asset tests a throwaway resource folder, a small set of components and a journal of
 * their hooks. A test writes files with Write, loads them through Resources, and the names
 * registered here turn each "type" in the JSON into a component whose Fields method binds the
 * members. The registries, the roots and the journal are static state shared by the whole process,
 * so the constructor sets them up for each test and the destructor resets the engine's.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/FieldBinder.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace assets_test {

// A text resource (".txt"): what the tests load where the game loads sprites and clips.
struct Note {
    std::string text;
};

// Every hook, as "<tag>:<hook>", into one journal for the whole test.
inline std::vector<std::string>& Journal() {
    // One vector for the whole process: it outlives a test, which is why the fixture's constructor
    // empties it.
    static std::vector<std::string> journal;
    return journal;
}

class Tracer : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override { f("tag", tag); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }

    std::string tag;

private:
    // The tag comes from the file, so an entry such as "A:Awake" also proves that the fields were
    // bound before the hook ran.
    void Record(const char* hook) { Journal().push_back(tag + ":" + hook); }
};

class Label : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override { f("text", text); }
    std::string text;
};

// Has no fields; it stands beside a Label so that a lookup by type has something to pass over.
class Image : public engine::Component {};

enum class Mood { calm = 0, happy = 1, grumpy = 7 };
// The unnamed parameter only selects the overload for Mood. The value 7 leaves a gap, so a name's
// place in the list can't pass for its value.
inline std::span<const engine::EnumName> EnumNames(Mood) {
    static constexpr engine::EnumName names[] = {{"calm", 0}, {"happy", 1}, {"grumpy", 7}};
    return names;
}
enum class Slot { first, second };  // no names: a number in files

struct Range {
    float min = 0;
    float max = 1;
    void Fields(engine::FieldBinder& f) {
        f("min", min);
        f("max", max);
    }
};

// A component with a field of every kind.
class Everything : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override {
        f("count", count);
        f("speed", speed);
        f("on", on);
        f("title", title);
        f("target", target);
        f("axis", axis);
        f("tint", tint);
        f("mood", mood);
        f("slot", slot);
        f("steps", steps);
        f("range", range);
        f("ranges", ranges);
        f("note", note);
        f("notes", notes);
        f("panel", panel);
        f("nodes", nodes);
        f("label", label);
        f("labels", labels);
    }

    // The defaults differ from what the test files give, so a field that was not bound shows up.
    int count = -1;
    float speed = -1;
    bool on = false;
    std::string title = "default";
    engine::Vec2 target{-1, -1};
    engine::Vec3 axis{-1, -1, -1};
    engine::Color tint{0, 0, 0, 0};
    Mood mood = Mood::calm;
    Slot slot = Slot::first;
    std::vector<int> steps;
    Range range;
    std::vector<Range> ranges;
    std::shared_ptr<Note> note;
    std::vector<std::shared_ptr<Note>> notes;
    engine::Ref<engine::SceneObject> panel;
    std::vector<engine::Ref<engine::SceneObject>> nodes;
    engine::Ref<Label> label;
    std::vector<engine::Ref<engine::Component>> labels;
};

// A world with an active scene and a fresh folder of resource files as the only root.
class AssetTest : public ::testing::Test {
protected:
    AssetTest() {
        // The folder and the path are members, so they exist before this body runs.
        engine::Resources::SetRoots({root});
        engine::Resources::RegisterType<Note>({".txt"}, [](const engine::ResourceFile& file) {
            // Text that can't be read becomes a null pointer, which is how this loader reports
            // failure.
            auto text = file.ReadText();
            return text ? std::make_shared<Note>(Note{*text}) : nullptr;
        });
        engine::ComponentRegistry::Register<Tracer>("Tracer");
        engine::ComponentRegistry::Register<Label>("Label");
        engine::ComponentRegistry::Register<Image>("Image");
        engine::ComponentRegistry::Register<Everything>("Everything");
        Journal().clear();
    }
    ~AssetTest() override {
        // Runs before the members are destroyed, so the world and the folder still exist during
        // the reset.
        engine::StaticState::ResetAll();
    }

    // Writes a resource file; returns its full path as messages name it.
    std::string Write(const std::string& relative, const std::string& text) {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the caller loads it. Binary mode keeps line ends as written.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    test::TempFolder folder;
    // Initialised from the folder, which must therefore be declared first.
    std::filesystem::path root = folder.Path();
    test::TestWorld t;
};

}  // namespace assets_test
