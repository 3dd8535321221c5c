#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"

// Developer panel of the save layer, the scene component "OrvoSaveTest" (a panel, not a test):
// "SAVE DATA", "SERIALIZE DATA" and "LOAD SERIALIZED DATA", drawn on every pass of the developer
// panel while a scene carries it.
class OrvoSaveTest : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI();

    engine::Connection panel;
};
