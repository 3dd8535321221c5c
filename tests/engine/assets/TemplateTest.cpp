/*
 * Makes objects from JSON templates and checks their fields, references, hooks and warnings. A
 * template is loaded once through the resource cache and can then make many instances, each with
 * objects and references of its own. Making one creates the tree, binds the fields and only then
 * runs Awake and OnEnable, so the hooks see finished values. Mistakes in a file are logged with
 * the file and the object's path, and cost no more than the part they are in, unless the file
 * doesn't parse at all.
 */
#include <functional>

#include "AssetFixture.h"

using namespace assets_test;
using engine::ObjectTemplate;
using engine::Resources;
using Lines = std::vector<std::string>;

namespace {

class TemplateTest : public AssetTest {
protected:
    // A failed load hands a null template to Instantiate, which logs an error and returns null.
    // Without a parent the object goes to the top level of the active scene.
    engine::SceneObject* Make(const std::string& path, engine::SceneObject* parent = nullptr) {
        return engine::Instantiate(Resources::Load<ObjectTemplate>(path), parent);
    }
};

TEST_F(TemplateTest, ReferencesReachObjectsAndComponentsOfTheSameInstanceAnywhereInTheFile) {
    Write("UI/Countdown.json", R"({ "name": "TripCountdown", "components": [
        { "type": "Everything", "panel": "#Panel", "label": "#Panel/Seconds",
          "nodes": ["#", "#Panel/Seconds", null], "labels": ["#Panel/Seconds:Label", "#Panel:Image"] } ],
      "children": [ { "name": "Panel", "components": [ { "type": "Image" } ],
        "children": [ { "name": "Seconds", "components": [ { "type": "Image" }, { "type": "Label", "text": "10" } ] } ] } ] })");
    engine::LogCapture log;
    engine::SceneObject* first = Make("UI/Countdown");
    // Loads from the cache, so both instances come from the same template object.
    engine::SceneObject* second = Make("UI/Countdown");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    for (engine::SceneObject* root : {first, second}) {
        auto* e = root->GetComponent<Everything>();
        engine::SceneObject* panel = root->Find("Panel");
        engine::SceneObject* seconds = root->Find("Panel/Seconds");
        EXPECT_EQ(e->panel.Get(), panel);
        // A reference without ":Type" takes the first component that fits the field.
        EXPECT_EQ(e->label.Get(), seconds->GetComponent<Label>()) << "the field's type passes over the Image";
        EXPECT_EQ(e->label->text, "10");
        ASSERT_EQ(e->nodes.size(), 3u);
        EXPECT_EQ(e->nodes[0].Get(), root);
        EXPECT_EQ(e->nodes[1].Get(), seconds);
        // A null in the list keeps its place as an empty reference, so the positions of the others
        // don't shift.
        EXPECT_FALSE(e->nodes[2]);
        // These references are declared for the base class Component, which any component would
        // satisfy, so the file names the wanted type after a colon.
        ASSERT_EQ(e->labels.size(), 2u);
        EXPECT_EQ(e->labels[0].Get(), seconds->GetComponent<Label>());
        EXPECT_EQ(e->labels[1].Get(), panel->GetComponent<Image>());
    }
    // If references were resolved once for the template, both instances would point at the same
    // panel.
    EXPECT_NE(first->GetComponent<Everything>()->panel.Get(), second->GetComponent<Everything>()->panel.Get());
}

TEST_F(TemplateTest, BindsEveryKindOfField) {
    Write("Notes/a.txt", "alpha");
    Write("Notes/b.txt", "beta");
    Write("All.json", R"({ "components": [ { "type": "Everything",
        "count": -12, "speed": 2.5, "on": true, "title": "Shed", "target": [1.5, -2], "axis": [0, 0, 1],
        "tint": "#FF000080", "mood": "grumpy", "slot": 1, "steps": [3, 1, 2],
        "range": { "min": 0.25 }, "ranges": [ { "min": 1, "max": 2 }, {} ],
        "note": "Notes/a", "notes": ["Notes/b", null, "Notes/a"] } ] })");
    engine::LogCapture log;
    engine::SceneObject* root = Make("All");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(root->name(), "All") << "a root without a name takes the file's";

    const auto& e = *root->GetComponent<Everything>();
    EXPECT_EQ(e.count, -12);
    EXPECT_FLOAT_EQ(e.speed, 2.5f);
    EXPECT_TRUE(e.on);
    EXPECT_EQ(e.title, "Shed");
    EXPECT_EQ(e.target, (engine::Vec2{1.5f, -2}));
    EXPECT_EQ(e.axis, (engine::Vec3{0, 0, 1}));
    // The last two hex digits are alpha: 80 is 128, divided by 255.
    EXPECT_EQ(e.tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    // The name is looked up in EnumNames and gives 7. Slot has no names, so the file gives the
    // number 1.
    EXPECT_EQ(e.mood, Mood::grumpy);
    EXPECT_EQ(e.slot, Slot::second);
    EXPECT_EQ(e.steps, (std::vector<int>{3, 1, 2}));
    EXPECT_FLOAT_EQ(e.range.min, 0.25f);
    EXPECT_FLOAT_EQ(e.range.max, 1) << "a member the file leaves out keeps its default";
    ASSERT_EQ(e.ranges.size(), 2u);
    EXPECT_FLOAT_EQ(e.ranges[0].max, 2);
    // An empty object still makes an element, with the defaults of Range.
    EXPECT_FLOAT_EQ(e.ranges[1].max, 1);
    ASSERT_NE(e.note, nullptr);
    EXPECT_EQ(e.note->text, "alpha");
    ASSERT_EQ(e.notes.size(), 3u);
    EXPECT_EQ(e.notes[0]->text, "beta");
    EXPECT_EQ(e.notes[1], nullptr);
    // Two fields that name the same path share one handle from the cache.
    EXPECT_EQ(e.notes[2], e.note) << "one resource, one object";
}

TEST_F(TemplateTest, OtherSpellingsOfColoursAndEnumsAreAccepted) {
    struct Case {
        const char* member;
        std::function<bool(const Everything&)> holds;
    };
    // A colour without alpha is opaque, in hex as well as in the object form. An enum with names
    // still takes its number, and a whole number does for a float.
    const Case cases[] = {
        {R"("tint": "#00ff00")",
         [](const Everything& e) {
             return e.tint == engine::Color{0, 1, 0, 1};
         }},
        {R"("tint": { "r": 0.5, "g": 0, "b": 1 })",
         [](const Everything& e) {
             return e.tint == engine::Color{0.5f, 0, 1, 1};
         }},
        {R"("tint": { "r": 0, "g": 0, "b": 0, "a": 0.5 })", [](const Everything& e) { return e.tint.a == 0.5f; }},
        {R"("mood": 1)", [](const Everything& e) { return e.mood == Mood::happy; }},
        {R"("speed": 3)", [](const Everything& e) { return e.speed == 3.0f; }},
    };
    for (const Case& c : cases) {
        const std::string path = "Spelling" + std::to_string(&c - cases);
        // Each case supplies one member, which is placed after the "type" of a single component.
        Write(path + ".json", std::string(R"({ "components": [ { "type": "Everything", )") + c.member + " } ] }");
        engine::LogCapture log;
        engine::SceneObject* root = Make(path);
        ASSERT_NE(root, nullptr) << c.member;
        EXPECT_TRUE(c.holds(*root->GetComponent<Everything>())) << c.member;
        // An accepted spelling must also be a quiet one; a value that was bound with a warning
        // would fail here.
        EXPECT_TRUE(log.Lines().empty()) << c.member;
    }
}

// A bad value never stops the object from being made: the file loads, one warning names the field,
// and the other fields are unaffected.
TEST_F(TemplateTest, AValueOfTheWrongKindIsReportedAndTheFieldKeepsItsDefault) {
    struct Case {
        const char* member;
        const char* warning;  // after "<file>: object \"Root\": "
        std::function<bool(const Everything&)> isDefault;
    };
    const Everything fresh;
    // The number 3000000000 is whole but larger than an int of 32 bits can hold (2147483647), so
    // it is refused rather than cut off. Inside a list only the bad element falls back: [4, "x"]
    // gives {4, 0}, where 0 is the default of a new int, and the index appears in the warning. A
    // failed reference in a list likewise leaves an empty one in its place.
    const Case cases[] = {
        {R"("count": 2.5)", R"(field "Everything.count" should be a whole number; it keeps its default)",
         [](const Everything& e) { return e.count == -1; }},
        {R"("count": 3000000000)", R"(field "Everything.count" should be a whole number; it keeps its default)",
         [](const Everything& e) { return e.count == -1; }},
        {R"("speed": "fast")", R"(field "Everything.speed" should be a number; it keeps its default)",
         [](const Everything& e) { return e.speed == -1; }},
        {R"("on": 1)", R"(field "Everything.on" should be true or false; it keeps its default)",
         [](const Everything& e) { return !e.on; }},
        {R"("title": null)", R"(field "Everything.title" should be a text; it keeps its default)",
         [](const Everything& e) { return e.title == "default"; }},
        {R"("target": [1])", R"(field "Everything.target" should be [x, y]; it keeps its default)",
         [](const Everything& e) {
             return e.target == engine::Vec2{-1, -1};
         }},
        {R"("axis": [1, 2, "z"])", R"(field "Everything.axis" should be [x, y, z]; it keeps its default)",
         [](const Everything& e) {
             return e.axis == engine::Vec3{-1, -1, -1};
         }},
        {R"("tint": "#GG0000")",
         R"(field "Everything.tint" should be a colour ("#RRGGBB", "#RRGGBBAA" or {"r", "g", "b", "a"}); it keeps its default)",
         [](const Everything& e) {
             return e.tint == engine::Color{0, 0, 0, 0};
         }},
        {R"("mood": "sleepy")",
         R"(field "Everything.mood" should be a number or one of "calm", "happy", "grumpy"; it keeps its default)",
         [](const Everything& e) { return e.mood == Mood::calm; }},
        {R"("slot": "second")", R"(field "Everything.slot" should be a number; it keeps its default)",
         [](const Everything& e) { return e.slot == Slot::first; }},
        {R"("steps": { "0": 1 })", R"(field "Everything.steps" should be a list; it keeps its default)",
         [](const Everything& e) { return e.steps.empty(); }},
        {R"("steps": [4, "x"])", R"(field "Everything.steps[1]" should be a whole number; it keeps its default)",
         [](const Everything& e) {
             return e.steps == std::vector<int>{4, 0};
         }},
        {R"("range": [0, 1])", R"(field "Everything.range" should be an object; it keeps its default)",
         [](const Everything& e) { return e.range.min == 0 && e.range.max == 1; }},
        {R"("ranges": [ { "min": "low" } ])",
         R"(field "Everything.ranges[0].min" should be a number; it keeps its default)",
         [](const Everything& e) { return e.ranges.size() == 1 && e.ranges[0].min == 0; }},
        {R"("note": 3)", R"(field "Everything.note" should be a resource path or null; it keeps its default)",
         [](const Everything& e) { return !e.note; }},
        {R"("panel": "Panel")",
         R"(field "Everything.panel" should be a reference ("#Path/In/Template" or null); it keeps its default)",
         [](const Everything& e) { return !e.panel; }},
        {R"("panel": "#Nowhere")",
         R"(field "Everything.panel" refers to "#Nowhere", which is not in the template; it keeps its default)",
         [](const Everything& e) { return !e.panel; }},
        {R"("label": "#")",
         R"(field "Everything.label" refers to "#", which has no component of the field's type; it keeps its default)",
         [](const Everything& e) { return !e.label; }},
        {R"("labels": ["#:Sprite"])",
         R"(field "Everything.labels[0]" names the unknown component type "Sprite"; it keeps its default)",
         [](const Everything& e) { return e.labels.size() == 1 && !e.labels[0]; }},
    };
    for (const Case& c : cases) {
        const std::string path = "Wrong" + std::to_string(&c - cases);
        const std::string file =
            Write(path + ".json",
                  std::string(R"({ "name": "Root", "components": [ { "type": "Everything", )") + c.member + " } ] }");
        engine::LogCapture log;
        engine::SceneObject* root = Make(path);
        ASSERT_NE(root, nullptr) << c.member;
        // Comparing the whole list also proves that each mistake is reported once.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), Lines{file + ": object \"Root\": " + c.warning}) << c.member;
        EXPECT_TRUE(c.isDefault(*root->GetComponent<Everything>())) << c.member;
    }
}

// The order is depth first: an object's components in turn, then its children, each with
// everything below it. D sits below One and so comes before E.
TEST_F(TemplateTest, CreationHooksRunInFileOrderBeforeAnyStartWithTheFieldsAlreadyBound) {
    Write("Tree.json", R"({ "components": [ { "type": "Tracer", "tag": "A" }, { "type": "Tracer", "tag": "B" } ],
      "children": [
        { "name": "One", "components": [ { "type": "Tracer", "tag": "C" } ],
          "children": [ { "components": [ { "type": "Tracer", "tag": "D" } ] } ] },
        { "name": "Off", "active": false, "components": [ { "type": "Tracer", "tag": "F" } ] },
        { "name": "Two", "components": [ { "type": "Tracer", "tag": "E" } ] } ] })");
    engine::SceneObject* root = Make("Tree");
    ASSERT_NE(root, nullptr);
    // Each component gets both hooks before the next one gets its first. F is missing because its
    // object is inactive.
    EXPECT_EQ(Journal(), (Lines{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable", "C:Awake", "C:OnEnable", "D:Awake",
                                "D:OnEnable", "E:Awake", "E:OnEnable"}));
    // A child without a name gets this default; a root takes the file's name instead.
    EXPECT_EQ(root->GetChild(0)->GetChild(0)->name(), "GameObject");
    Journal().clear();
    t.Step();
    // Start comes with the first frame after creation, in the same order as the earlier hooks.
    EXPECT_EQ(Journal(), (Lines{"A:Start", "B:Start", "C:Start", "D:Start", "E:Start"}));
    Journal().clear();
    root->Find("Off")->SetActive(true);
    // Awake was put off, not skipped: it runs at the first activation. Start is not here yet
    // because no frame has followed.
    EXPECT_EQ(Journal(), (Lines{"F:Awake", "F:OnEnable"}));
}

TEST_F(TemplateTest, InstantiatesUnderAParentOrAtTheTopLevelOfTheActiveScene) {
    Write("Coin.json", R"({ "name": "Coin", "position": [1, 2], "rotation": 90, "scale": [2, 2],
                            "components": [ { "type": "Tracer", "tag": "coin" } ] })");
    engine::SceneObject* pile = t.Create("Pile");
    pile->transform().SetLocalPosition({10, 0});

    engine::SceneObject* child = Make("Coin", pile);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), pile);
    EXPECT_EQ(pile->GetChild(0), child);
    // The file's position is local to the parent. The pile stands at (10, 0) without rotation or
    // scale, so the world position is (1 + 10, 2).
    EXPECT_EQ(child->transform().localPosition(), (engine::Vec2{1, 2}));
    EXPECT_EQ(child->transform().position(), (engine::Vec2{11, 2}));
    EXPECT_FLOAT_EQ(child->transform().localRotation(), 90);
    EXPECT_EQ(child->transform().localScale(), (engine::Vec2{2, 2}));

    engine::SceneObject* top = Make("Coin");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(top->scene(), t.scene);
    // A new top-level object is appended, and the scene owns it; the returned pointer is only a
    // view.
    EXPECT_EQ(t.scene->roots().back().get(), top);
    EXPECT_EQ(Journal(), (Lines{"coin:Awake", "coin:OnEnable", "coin:Awake", "coin:OnEnable"}));

    Journal().clear();
    pile->SetActive(false);
    // The result isn't needed, as the parent owns the new object.
    Make("Coin", pile);
    EXPECT_TRUE(Journal().empty()) << "under an inactive parent the hooks wait";
    pile->SetActive(true);
    // The first coin had its Awake when it was made and is only enabled again, while the second
    // gets both hooks now.
    EXPECT_EQ(Journal(), (Lines{"coin:OnEnable", "coin:Awake", "coin:OnEnable"})) << "the first coin was awake already";
}

TEST_F(TemplateTest, AFileThatDoesNotParseGivesAnErrorLineWithItsPositionAndNoTemplate) {
    const std::string file = Write("Broken.json", "{\n  \"name\": \"Panel\",\n  \"children\": [ }\n}\n");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<ObjectTemplate>("Broken"), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              Lines{file + ": line 3, column 17: syntax error while parsing value - unexpected '}'; "
                           "expected '[', '{', or a literal"});
    log.Clear();
    // The failed load isn't cached, so the file is read again and its error repeated; the test
    // looks for the one further line from Instantiate.
    EXPECT_EQ(Make("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate: no template (it did not load)"));
}

TEST_F(TemplateTest, UnknownComponentTypesAndFieldsAreReportedOnceAndSkipped) {
    const std::string file = Write("Odd.json", R"({ "name": "Room", "positon": [1, 1], "components": [
        { "type": "Tracer", "tag": "kept", "speeed": 2 }, { "type": "Sparkles" } ],
      "children": [ { "name": "Spot", "components": [ { "type": "Label", "text": "x", "colour": "#FFFFFF" }, { "tag": 1 } ] } ] })");
    engine::LogCapture log;
    // Held in a variable so that both calls to Instantiate use the very same template.
    auto source = Resources::Load<ObjectTemplate>("Odd");
    ASSERT_NE(source, nullptr);
    engine::SceneObject* room = engine::Instantiate(source);
    ASSERT_NE(room, nullptr);
    // Mistakes in the structure come first, for the whole tree: misspelt object members, unknown
    // types, components without a type. Unknown fields within components follow, since they are
    // found when the fields are bound. That is why "Room/Spot" appears before "Tracer.speeed".
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (Lines{file + ": object \"Room\": unknown field \"positon\", skipped",
                     file + ": object \"Room\": unknown component type \"Sparkles\", skipped",
                     file + ": object \"Room/Spot\": a component without \"type\", skipped",
                     file + ": object \"Room\": unknown field \"Tracer.speeed\", skipped",
                     file + ": object \"Room/Spot\": unknown field \"Label.colour\", skipped"}));
    // Skipped components leave no placeholder: of the two entries only the Tracer exists.
    EXPECT_EQ(room->components().size(), 1u);
    EXPECT_EQ(room->GetComponent<Tracer>()->tag, "kept");
    EXPECT_EQ(room->Find("Spot")->GetComponent<Label>()->text, "x");

    log.Clear();
    // A template that makes many objects would otherwise repeat the same warnings for each of
    // them.
    engine::Instantiate(source);
    EXPECT_TRUE(log.Lines().empty()) << "the file was reported when it first made objects";
}

}  // namespace
