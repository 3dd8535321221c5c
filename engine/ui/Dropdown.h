#pragma once

#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/util/Event.h"

namespace engine {

class Label;
class SceneObject;

// A choice among options: a click opens the list below it (over the rest of the canvas), a click
// on an option chooses it, a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Ref<Label> captionText;
    float itemHeight = 60;
    Event<int> onValueChanged;

    int value() const { return current; }
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    bool expanded() const { return static_cast<bool>(list); }
    void Show();
    void Hide();
    void OnPointerClick(PointerEventData& data) override;
    void Fields(FieldBinder& fields) override;
    void OnDisable() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    int current = 0;
    Ref<SceneObject> list;
    Ref<SceneObject> blocker;
};

}  // namespace engine
