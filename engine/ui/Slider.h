#pragma once

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue (0..1 by default), set by pressing or dragging along the
// slider from left to right; the fill rectangle grows with it and the handle follows.
class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return current; }
    float normalizedValue() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Fields(FieldBinder& fields) override;
    void OnEnable() override { Show(); }

private:
    void FollowPointer(const PointerEventData& data);
    void Show();
    float current = 0;
};

}  // namespace engine
