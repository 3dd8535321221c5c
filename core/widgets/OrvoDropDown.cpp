/*
 * Opens and closes a list of entries and passes on the choice. A tapped entry calls ButtonCall,
 * which raises OnButtonCall with the entry's id and then closes the list. SetButton fills the
 * entries one at a time, and Open and Close share isDogActive to bring the pet back as it was.
 */
#include "core/widgets/OrvoDropDown.h"

#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"

// The numbers must match the enum's values, as these pairs link the names to them.
std::span<const engine::EnumName> EnumNames(OrvoDropDown::eButtonState) {
    static constexpr engine::EnumName names[] = {{"Enabled", 0}, {"Disabled", 1}, {"Selected", 2}};
    return names;
}

void OrvoDropDown::Fields(engine::FieldBinder& f) {
    f("DragArea", DragArea);
    f("isOpen", isOpen);
    f("buttons", buttons);
    f("EnabledTextColor", EnabledTextColor);
    f("EnabledBGColor", EnabledBGColor);
    f("DisabledTextColor", DisabledTextColor);
    f("DisabledBGColor", DisabledBGColor);
    f("SelectedTextColor", SelectedTextColor);
    f("SelectedBGColor", SelectedBGColor);
    f("dogMask", dogMask);
}

void OrvoDropDown::OnTap() {
    if (isOpen) {
        Close();
    } else {
        Open();
    }
}

void OrvoDropDown::Open() {
    // Must be read before the next line hides the mask; Close uses it so that a pet hidden
    // beforehand is not shown by closing.
    isDogActive = dogMask && dogMask->activeSelf();
    engine::SetShown(dogMask, false);
    engine::SetShown(DragArea, true);
    isOpen = true;
}

void OrvoDropDown::Close() {
    // Only an open list hid the pet; a list closed already leaves it as it is.
    if (isOpen) engine::SetShown(dogMask, isDogActive);
    engine::SetShown(DragArea, false);
    isOpen = false;
}

void OrvoDropDown::ButtonCall(OrvoDropDownButton& caller) {
    // The index is the id given by EnableButton. Listeners run while the list is still open.
    OnButtonCall(caller.index);
    Close();
}

void OrvoDropDown::SetButton(int index, const std::string& text, int ID, eButtonState type) {
    engine::Color textColor;
    engine::Color bgColor;
    switch (type) {
        case eButtonState::Selected: textColor = SelectedTextColor, bgColor = SelectedBGColor; break;
        case eButtonState::Disabled: textColor = DisabledTextColor, bgColor = DisabledBGColor; break;
        case eButtonState::Enabled: textColor = EnabledTextColor, bgColor = EnabledBGColor; break;
        // Catches a number cast to the enum that matches no look; returning here leaves the entry
        // untouched.
        default:
            engine::Log::Warning("OrvoDropDown on " + object().name() + ": no look " +
                                 std::to_string(static_cast<int>(type)) + " for entry " + std::to_string(index));
            return;
    }
    // A negative index, one past the end and an empty slot all end up as null: with 4 buttons, -1
    // and 4 are both turned away before the vector is read.
    OrvoDropDownButton* button =
        index >= 0 && static_cast<std::size_t>(index) < buttons.size() ? buttons[static_cast<std::size_t>(index)].Get()
                                                                         : nullptr;
    if (!button) {
        engine::Log::Warning("OrvoDropDown on " + object().name() + ": no entry " + std::to_string(index) + " of " +
                             std::to_string(buttons.size()));
        return;
    }
    // The id replaces the button's own index: SetButton with index 2 and ID 7 makes the third
    // entry report 7, while later calls still reach it by 2.
    button->EnableButton(text, ID, textColor, bgColor);
}
