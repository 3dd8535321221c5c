/*
 * Holds one entry's look and id. EnableButton stores both, and OnTap hands the button to its
 * dropdown, which reads the id back from index.
 */
#include "core/localisation/ExtensionMethods.h"
#include "core/widgets/OrvoDropDown.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

void OrvoDropDownButton::Fields(engine::FieldBinder& f) {
    f("index", index);
    f("label", label);
    f("bg", bg);
    f("dropDown", dropDown);
}

void OrvoDropDownButton::EnableButton(const std::string& text, int ID, engine::Color TextColor, engine::Color BgColor) {
    // Set before the label is checked, so an entry without a label still reports the right id.
    index = ID;
    if (label) {
        ExtensionMethods::UpdateText(*label, text);
        label->color = TextColor;
    } else {
        engine::Log::Warning("OrvoDropDownButton on " + object().name() + ": no label for \"" + text + "\"");
    }
    // A missing background is passed over without a warning, unlike a missing label.
    if (bg) bg->color = BgColor;
}

void OrvoDropDownButton::OnTap() {
    if (dropDown) {
        dropDown->ButtonCall(*this);
    } else {
        engine::Log::Warning("OrvoDropDownButton on " + object().name() + ": belongs to no dropdown");
    }
}
