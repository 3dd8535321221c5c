#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/OrvoGame.h"

class OrvoCrossGameIcon;
class OrvoCrossGameName;
class OrvoCrossInstallButton;

// One entry of the games list: icon, name and install button, each optional.
class OrvoCrossGameObject : public engine::Component {
public:
    engine::Ref<OrvoCrossGameIcon> storeIcon;
    engine::Ref<OrvoCrossGameName> gameName;
    engine::Ref<OrvoCrossInstallButton> installButton;

    void Fields(engine::FieldBinder& f) override;

    const OrvoGamePtr& game() const { return shown; }
    void SetGame(OrvoGamePtr value);
    void Refresh();

private:
    OrvoGamePtr shown;
};
