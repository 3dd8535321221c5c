#pragma once

#include "engine/scene/Component.h"
#include "rooms/eCatInteraction.h"
#include "rooms/eCatMenus.h"

// The care menu that floats above the active pet, as the pet asks it. Pet care builds it
// (CatMenuOptionsUI); the rooms only know this much of it.
class PetMenu : public engine::Component {
public:
    // Shows or hides one of its groups; also writes the active pet's name into it.
    virtual void SetGroupActive(eCatMenus ID, bool IsActive) = 0;
    // Shows or hides the care button of one care action.
    virtual void ForceInteractionButtons(eCatInteraction interaction, bool isFalse) = 0;
    virtual void SetNameTagActive(bool IsActive) = 0;
    virtual void SetPortalPriceActive(bool IsActive) = 0;
};
