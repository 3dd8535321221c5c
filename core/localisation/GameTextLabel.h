#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "texts/Game.h"

namespace engine {
class Label;
}

// A label showing one interface text. It follows every language change for the life of the
// scene, hidden or not, so a window opens already in the new language.
class GameTextLabel : public engine::Component {
public:
    Game::rowIds id{};
    engine::Ref<engine::Label> label;
    int MaterialId = 0;

    void UpdateText();

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;
};
