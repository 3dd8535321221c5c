#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {
class Label;
}

// A label showing one of several interface texts, a new pick at every draw (each enable and each
// language change while enabled).
class LanguageLocalizeRandom : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    std::vector<std::string> id;
    std::string addAtTheEnd;
    int MaterialId = 0;

    void DrawText();

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Connection languageChanged;
};
