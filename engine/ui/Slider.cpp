/*
 * Keeps one value in a range and mirrors it in the anchors of the fill and handle rectangles. A
 * press or drag becomes a fraction of the slider's width and then a value for SetValue, which
 * stores and shows it before it tells listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const { return InverseLerp(minValue, maxValue, current); }

void Slider::SetValueWithoutNotify(float value) {
    // The ends are sorted for Clamp because minValue may be the larger, which makes the slider run
    // backwards: from 10 to 0, a quarter of the way is 7.5.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = Clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    current = value;
    Show();
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compared after clamping and rounding, so with whole numbers a drag from 2.1 to 2.3 fires
    // nothing.
    if (current != before) onValueChanged(current);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

void Slider::FollowPointer(const PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    const auto* rect = object().GetComponent<RectTransform>();
    if (!rect) return;
    const Canvas* canvas = object().GetComponentInParent<Canvas>();
    Vec2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*rect, data.position, canvas ? canvas->eventCamera() : nullptr,
                                                           local)) {
        return;
    }
    const Rect r = rect->rect();
    // On a slider 200 wide with a central pivot, local x 50 lies at 0.75 of the width.
    SetValue(minValue + (maxValue - minValue) * InverseLerp(r.xMin(), r.xMax(), local.x));
}

void Slider::Show() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = t;
        fill->ApplyLayout();
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors meet at one point, so the handle keeps its own width and only moves.
        handle->anchorMin.x = handle->anchorMax.x = t;
        handle->ApplyLayout();
    }
}

void Slider::Fields(FieldBinder& fields) {
    Selectable::Fields(fields);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("wholeNumbers", wholeNumbers);
    fields("value", current);
    fields("fillRect", fillRect);
    fields("handleRect", handleRect);
}

}  // namespace engine
