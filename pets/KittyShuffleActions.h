#pragma once

#include "engine/scene/Component.h"

// Keeps the walking pets' places in step with the rooms owned: a room just bought brings its
// places into the lists.
class KittyShuffleActions : public engine::Component {
public:
    void Awake() override;
    void UpdateKittyShuffle(int LoadedRoom);
};
