#pragma once

#include "pets/CareTool.h"

// A care tool whose action lasts a set time, whatever the player does: the petting and the
// washing hands.
class TimedCareTool : public CareTool {
protected:
    // Seconds of game time an action lasts.
    virtual float Duration() const = 0;
    void Begin() override;
    bool Finished() const override;

private:
    float endTime = 0;
};
