/*
 * Keeps one chosen index into a list of strings and builds a popup of rows under the root of the
 * parent canvas while the choice is open. A click on the control toggles the popup. A row passes
 * its index to SetValue and then calls Hide, while the blocker behind the rows only calls Hide.
 * The references to popup and blocker are the whole open state, so expanded() needs no flag of its
 * own.
 */
#include "engine/ui/Dropdown.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/NonDrawingGraphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

SceneObject* MakeChild(SceneObject& parent, const std::string& name) {
    Scene* scene = parent.scene();
    if (!scene) return nullptr;
    SceneObject* child = scene->CreateObject(name);
    child->SetParent(&parent, false);
    return child;
}

// A full-screen catcher under the list: a tap outside closes it.
class ListBlocker : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
};

// One row of the open list. The index is fixed when the list is built, so a change to the options
// shows only after closing and reopening.
class OptionButton : public Component, public IPointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) {
            d->SetValue(index);
            d->Hide();
        }
    }
};

}  // namespace

void Dropdown::SetValueWithoutNotify(int value) {
    // Clamps to the options: with three of them, 7 becomes 2 and -1 becomes 0. An empty list gives
    // 0.
    current = options.empty() ? 0 : Clamp(value, 0, static_cast<int>(options.size()) - 1);
    Refresh();
}

void Dropdown::SetValue(int value) {
    const int before = current;
    SetValueWithoutNotify(value);
    // Compares after clamping, so asking for 9 while the last option is already chosen raises no
    // event.
    if (current != before) onValueChanged(current);
}

void Dropdown::Refresh() {
    if (Label* caption = captionText.Get()) {
        // The field binder writes the index without clamping, so it may not fit the options; the
        // caption is then empty.
        const auto index = SafeIndex(options.size(), current);
        caption->SetText(index ? options[*index] : std::string());
    }
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    expanded() ? Hide() : Show();
}

void Dropdown::Show() {
    if (expanded()) return;
    Canvas* canvas = object().GetComponentInParent<Canvas>();
    const RectTransform* own = object().GetComponent<RectTransform>();
    if (!canvas || !own) return;
    SceneObject& root = canvas->object();

    // Created before the list, so the list comes later among the canvas's children and its rows
    // win over the blocker where both are hit.
    SceneObject* catcher = MakeChild(root, "Blocker");
    if (!catcher) return;
    catcher->AddComponent<RectTransform>()->Stretch();
    catcher->AddComponent<NonDrawingGraphic>();
    catcher->AddComponent<ListBlocker>()->owner = self<Dropdown>();
    blocker = catcher->ref();

    SceneObject* panel = MakeChild(root, "Dropdown List");
    auto* panelRect = panel->AddComponent<RectTransform>();
    const Rect r = own->rect();
    const auto corners = own->GetWorldCorners();
    // Below the dropdown, as wide as it, in the canvas's units.
    const Vec2 bottomLeft = root.transform().InverseTransformPoint(corners[0]);
    // The pivot is the panel's top-left corner, so it hangs down from the dropdown's bottom-left.
    // Four options at the default height of 60 make it 240 tall.
    panelRect->pivot = {0, 1};
    panelRect->sizeDelta = {r.width, itemHeight * static_cast<float>(options.size())};
    panelRect->SetAnchoredPosition(bottomLeft);
    panel->AddComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = MakeChild(*panel, "Item " + std::to_string(i));
        auto* itemRect = item->AddComponent<RectTransform>();
        // Anchored across the panel's top edge: a width delta of 0 means full width, and row 2
        // sits at y = -120 with the default height.
        itemRect->anchorMin = {0, 1};
        itemRect->anchorMax = {1, 1};
        itemRect->pivot = {0.5f, 1};
        itemRect->sizeDelta = {0, itemHeight};
        itemRect->SetAnchoredPosition({0, -itemHeight * static_cast<float>(i)});
        item->AddComponent<Image>()->color = static_cast<int>(i) == current ? Color{0.8f, 0.9f, 1, 1} : Color{1, 1, 1, 1};
        auto* choose = item->AddComponent<OptionButton>();
        choose->owner = self<Dropdown>();
        choose->index = static_cast<int>(i);
        SceneObject* text = MakeChild(*item, "Item Label");
        text->AddComponent<RectTransform>()->Stretch();
        auto* label = text->AddComponent<Label>();
        label->color = {0.1f, 0.1f, 0.1f, 1};
        label->fontSize = itemHeight * 0.5f;
        label->verticalAlignment = TextVerticalAlign::Middle;
        label->alignment = TextAlign::Center;
        if (Label* caption = captionText.Get()) label->font = caption->font;
        label->SetText(options[i]);
    }
    list = panel->ref();
}

void Dropdown::Hide() {
    if (SceneObject* panel = list.Get()) Destroy(panel);
    if (SceneObject* catcher = blocker.Get()) Destroy(catcher);
    // Dropping both references makes expanded() false at once, so Show can build a new list
    // straight away.
    list.Reset();
    blocker.Reset();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the canvas, not under this object, so disabling the dropdown
    // would otherwise leave them open.
    Hide();
}

void Dropdown::Fields(FieldBinder& fields) {
    Selectable::Fields(fields);
    fields("options", options);
    fields("captionText", captionText);
    fields("itemHeight", itemHeight);
    fields("value", current);
}

}  // namespace engine
