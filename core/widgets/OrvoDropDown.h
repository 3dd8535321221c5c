#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

class OrvoDropDownButton;

// The room selector's dropdown: a list that opens over the room's pet and reports the id of the
// entry chosen.
class OrvoDropDown : public engine::Component {
public:
    // How an entry looks; a disabled one still answers taps.
    enum class eButtonState { Enabled = 0, Disabled = 1, Selected = 2 };

    engine::Ref<engine::SceneObject> DragArea;  // the open list
    bool isOpen = false;
    std::vector<engine::Ref<OrvoDropDownButton>> buttons;
    engine::Event<int> OnButtonCall;  // the chosen entry's id
    engine::Color EnabledTextColor{0, 0, 0, 1}, EnabledBGColor{1, 1, 1, 1};
    engine::Color DisabledTextColor{0.5f, 0.5f, 0.5f, 1}, DisabledBGColor{0.8f, 0.8f, 0.8f, 1};
    engine::Color SelectedTextColor{1, 1, 1, 1}, SelectedBGColor{0.3f, 0.5f, 0.9f, 1};
    engine::Ref<engine::SceneObject> dogMask;  // hidden while the list is open
    bool isDogActive = false;

    void OnTap();
    void Open();
    void Close();
    void ButtonCall(OrvoDropDownButton& caller);
    // Sets up the entry at `index` of `buttons`; an index past them or an unknown look is warned
    // about and changes nothing.
    void SetButton(int index, const std::string& text, int ID, eButtonState type);

    void Fields(engine::FieldBinder& f) override;
};

std::span<const engine::EnumName> EnumNames(OrvoDropDown::eButtonState);

// One entry of a dropdown; it reports its id, not its place in the list.
class OrvoDropDownButton : public engine::Component {
public:
    int index = 0;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Image> bg;
    engine::Ref<OrvoDropDown> dropDown;  // the owner

    // Shows `text` in the current language's font, in these colours; reports `ID` from now on.
    void EnableButton(const std::string& text, int ID, engine::Color TextColor, engine::Color BgColor);
    void OnTap();

    void Fields(engine::FieldBinder& f) override;
};
