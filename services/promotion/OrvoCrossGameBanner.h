#pragma once

#include "services/promotion/GamePictureView.h"

// A game's social picture.
class OrvoCrossGameBanner : public GamePictureView {
public:
    OrvoCrossGameBanner() : GamePictureView(&OrvoGame::socialImage) {}
};
