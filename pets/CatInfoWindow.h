#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// The pet info card: opening it for a pet keeps the pet's id and shows the card.
class CatInfoWindow : public engine::Component {
public:
    // The pet shown last.
    int ID = 0;

    void CallInfo(int id) {
        ID = id;
        object().SetActive(true);
    }
};
