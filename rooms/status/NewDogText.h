#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
}  // namespace engine

// The banner over a newly bought pet.
class NewDogText : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    // Writes the banner's words in the current language.
    void UpdateTexts();

    engine::Ref<engine::Label> topTxt;
};
