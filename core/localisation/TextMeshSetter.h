#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}

// Shows a text that needs no lookup (a name, a number) in the current language's font; the scene
// data calls SetText from an event.
class TextMeshSetter : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    int MaterialId = 0;

    void SetText(const std::string& text);

    void Fields(engine::FieldBinder& f) override;
};
