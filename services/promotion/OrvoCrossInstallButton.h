#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "services/promotion/OrvoGame.h"

namespace engine {
class Button;
}

// A button that opens a game's Android store link, on every platform.
class OrvoCrossInstallButton : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void Awake() override;

    const OrvoGamePtr& game() const { return shown; }
    void SetGame(OrvoGamePtr value);
    void SetButton(engine::Ref<engine::Button> value);
    // Replaces only the handler it added itself; the scene's stay.
    void Refresh();
    void InstallGame();

private:
    engine::Ref<engine::Button> button;
    OrvoGamePtr shown;
    engine::Connection click;
};
