#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

namespace engine {
class Label;
}

// A game's name, as plain text: the server's words never become markup.
class OrvoCrossGameName : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    const OrvoGamePtr& game() const { return shown; }
    void SetGame(OrvoGamePtr value);
    void SetText(engine::Ref<engine::Label> value);
    void Refresh();

private:
    engine::Ref<engine::Label> text;
    OrvoGamePtr shown;
};
