#pragma once

#include "services/promotion/GamePictureView.h"

// A game's store icon.
class OrvoCrossGameIcon : public GamePictureView {
public:
    OrvoCrossGameIcon() : GamePictureView(&OrvoGame::storeIcon) {}
};
