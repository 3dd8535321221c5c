/*
 * Builds a control from a JSON template and has its mirror paint it in one colour, then the other.
 * `SetColor` goes through the list of swaps, and each swaper passes the colour on to its image or
 * label. The component types must be registered and the folder added to the resources before the
 * template is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/effects/ColorMirrorSwap.h"
#include "core/effects/ColorSwaperImage.h"
#include "core/effects/ColorSwaperLabel.h"
#include "core/effects/EffectsRegistration.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRegistration.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// A room selector's control: a picture, a caption taken from the swaper's own object, a gap in the
// list and a swaper with nothing to paint.
TEST(ColorSwap, TheMirrorPaintsEveryImageAndLabelInTheChosenColourAndSkipsGaps) {
    engine::StaticState::ResetAll();
    engine::RegisterPresentation();
    RegisterEffectsComponents();
    test::TempFolder folder;
    std::ofstream(folder / "Control.json") << R"({ "name": "Control", "components": [
        { "type": "ColorMirrorSwap", "mainColor": "#FF0000", "secondaryColor": "#00FF00",
          "swaps": [ "#Picture:ColorSwaperImage", null, "#Caption:ColorSwaperLabel",
                     "#Empty:ColorSwaperImage" ] } ],
      "children": [
        { "name": "Picture", "components": [ { "type": "ColorSwaperImage", "_image": "#Picture/Inner:Image" } ],
          "children": [ { "name": "Inner", "components": [ { "type": "Image" } ] } ] },
        { "name": "Caption", "components": [ { "type": "Label" }, { "type": "ColorSwaperLabel" } ] },
        { "name": "Empty", "components": [ { "type": "ColorSwaperImage" } ] } ] })";
    engine::Resources::AddRoot(folder.Path());
    engine::LogCapture log;
    {
        // The inner scope ends the world, and the objects in it, before the resources and static
        // state under them are reset.
        test::TestWorld world;
        engine::SceneObject* control = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Control"));
        ASSERT_NE(control, nullptr);
        world.Step();
        auto* mirror = control->GetComponent<ColorMirrorSwap>();
        // The null keeps its place in the list, so `SetColor` meets it between two real swaps.
        ASSERT_EQ(mirror->swaps.size(), 4u);
        engine::Image* picture = control->Find("Picture/Inner")->GetComponent<engine::Image>();
        engine::Label* caption = control->Find("Caption")->GetComponent<engine::Label>();

        // False picks the secondary colour, green; true the main one, red.
        mirror->SetColor(false);
        EXPECT_EQ(picture->color, (engine::Color{0, 1, 0, 1}));
        EXPECT_EQ(caption->color, (engine::Color{0, 1, 0, 1}));
        mirror->SetColor(true);
        EXPECT_EQ(picture->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(caption->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(control->Find("Caption")->GetComponent<ColorSwaperLabel>()->label(), caption);

        // Empty has been asked twice by now, once per `SetColor`, and the full list is compared,
        // so a second warning would fail.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
                  (std::vector<std::string>{"ColorSwaperImage on Empty: nothing to paint"}))
            << "one warning for the swaper with nothing to paint, however often it is asked";
    }
    engine::Resources::Reset();
    engine::StaticState::ResetAll();
}

}  // namespace
