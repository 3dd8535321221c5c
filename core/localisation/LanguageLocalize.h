#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {
class Label;
}

// A label showing the interface text of a row key, with a fixed ending. Redraws each time it is
// enabled and on language changes while enabled, and tells TextChanged after each draw.
class LanguageLocalize : public engine::Component {
public:
    using LanguageLocalizer = engine::Event<LanguageLocalize&>;

    engine::Ref<engine::Label> label;
    std::string id;
    std::string addAtTheEnd;
    LanguageLocalizer TextChanged;
    int MaterialId = 0;

    void DrawText();

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection languageChanged;
};
