#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

// The pet info card. Here: opening it for a pet; the name, figure and description it shows come
// with pet care.
class CatInfoWindow : public engine::Component {
public:
    // The pet shown last.
    int ID = 0;

    void CallInfo(int id) {
        ID = id;
        object().SetActive(true);
    }
};
