/*
 * Works a toggle, a slider, an input field and a dropdown through injected taps, drags, text and
 * keys. Each test builds its control from plain elements, links the parts that show its state,
 * such as a check mark, a fill or a label, and listens for changes. It then compares the control's
 * value, what the listener heard and what the linked part shows. Input takes effect as frames run.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "UiFrame.h"

namespace {

using engine::Vec2;

class Controls : public test::UiFrame {};

TEST_F(Controls, AToggleFlipsOnEachClickAndShowsItsCheck) {
    engine::SceneObject* box = Element("Muted", {270, 480}, {80, 80});
    box->AddComponent<engine::Image>();
    auto* check = Picture("Check", {0, 0}, {40, 40}, {0, 1, 0, 1}, box);
    auto* toggle = box->AddComponent<engine::Toggle>();
    toggle->graphicOn = check->self<engine::Graphic>();
    std::vector<bool> seen;
    auto connection = toggle->onValueChanged.Connect([&](bool on) { seen.push_back(on); });
    Tap({270, 480});
    // A new toggle is on, so the first click turns it off.
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    Tap({270, 480});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    toggle->SetIsOnWithoutNotify(false);
    // Still two entries: the silent setter changes the value without telling listeners.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Controls, ASliderFollowsThePressAndTheDragAndStaysInRange) {
    engine::SceneObject* bar = Element("Volume", {270, 480}, {200, 40});
    bar->AddComponent<engine::Image>();
    auto* fill = Element("Fill", {0, 0}, {0, 0}, bar)->GetComponent<engine::RectTransform>();
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->fillRect = fill->self<engine::RectTransform>();
    float last = -1;
    auto connection = slider->onValueChanged.Connect([&](float v) { last = v; });
    Press({220, 480});  // a quarter along
    Frame();
    // The bar spans x from 170 to 370, so a press at 220 gives (220 - 170) / 200 = 0.25. The press
    // alone sets the value; no drag is needed.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    // The slider shows its value by moving the fill's right anchor.
    EXPECT_NEAR(fill->anchorMax.x, 0.25f, 1e-4f);
    MoveTo({420, 480});  // past the end
    Frame();
    Release({420, 480});
    Frame();
    // The pointer is 50 past the bar's end; the drag goes on there and the value is held at 1.
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(last, 1.0f);
    // Values set from code are held to the range as well.
    slider->SetValue(-3);
    EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(Controls, AnInputFieldTakesTypedTextUpToItsLimitAndNeverReadsTags) {
    engine::SceneObject* field = Element("Name", {270, 480}, {300, 60});
    field->AddComponent<engine::Image>();
    auto* label = Element("Text", {0, 0}, {300, 60}, field)->AddComponent<engine::Label>();
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = label->self<engine::Label>();
    input->characterLimit = 8;
    std::string ended;
    auto connection = input->onEndEdit.Connect([&](const std::string& t) { ended = t; });
    Tap({270, 480});
    ASSERT_TRUE(input->isFocused());
    engine::Input::InjectText("<b>Kät");
    Frame();
    // The first text took six of the eight places, with the two-byte ä counting as one. Only "ch"
    // still fits, and the rest is dropped.
    engine::Input::InjectText("chen!!");
    Frame();
    EXPECT_EQ(input->text(), "<b>Kätch");  // eight code points
    // With rich text off, the typed "<b>" stays three visible characters, so the label also counts
    // eight.
    EXPECT_FALSE(label->richText);
    EXPECT_EQ(label->characterCount(), 8);
    engine::Input::InjectKey(engine::KeyCode::Backspace, true);
    engine::Input::InjectKey(engine::KeyCode::Backspace, false);
    Frame();
    EXPECT_EQ(input->text(), "<b>Kätc");
    // Losing the focus is what ends the edit and hands the final text to onEndEdit.
    Tap({30, 30});  // elsewhere
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(ended, "<b>Kätc");
}

TEST_F(Controls, ADropdownOpensItsListAndAChoiceClosesIt) {
    engine::SceneObject* box = Element("Language", {270, 700}, {300, 60});
    box->AddComponent<engine::Image>();
    auto* caption = Element("Caption", {0, 0}, {300, 60}, box)->AddComponent<engine::Label>();
    auto* dropdown = box->AddComponent<engine::Dropdown>();
    dropdown->options = {"English", "Español", "ไทย"};
    dropdown->captionText = caption->self<engine::Label>();
    dropdown->SetValueWithoutNotify(0);
    int chosen = -1;
    auto connection = dropdown->onValueChanged.Connect([&](int v) { chosen = v; });
    Tap({270, 700});
    ASSERT_TRUE(dropdown->expanded());
    // The list hangs below the box: the third option, 60 units each.
    Tap({270, 700 - 30 - 60 * 2 - 30});
    // The box's lower edge is at 700 - 30 = 670. Two rows of 60 and half of the next lead to y
    // 520, the middle of the third option, index 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(caption->text(), "ไทย");
    Frame();
    EXPECT_FALSE(dropdown->expanded());
    Tap({270, 700});
    Tap({30, 30});  // outside closes without a choice
    Frame();
    EXPECT_FALSE(dropdown->expanded());
    // The tap outside left the earlier choice in place.
    EXPECT_EQ(dropdown->value(), 2);
}

}  // namespace
