#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "rooms/PetMenu.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

// The small menu that floats above the room's pet: the care buttons, the pet's name on its tag,
// the send and profile buttons, and the groups that show them.
class CatMenuOptionsUI : public PetMenu {
public:
    // The profile button asked for the profile of this pet; the main canvas opens it.
    static inline engine::Event<int> CatInfoCalled;

    void Fields(engine::FieldBinder& f) override;

    void SetGroupActive(eCatMenus ID, bool IsActive) override;
    void ForceInteractionButtons(eCatInteraction interaction, bool isFalse) override;
    void SetNameTagActive(bool IsActive) override;
    void SetPortalPriceActive(bool IsActive) override;
    // The profile button: every window closes and the room's active pet's profile opens.
    void CallCatInfo();

    engine::Ref<engine::Label> NameLabel;
    // One per eCatMenus.
    std::vector<engine::Ref<engine::SceneObject>> CanvasComponents;
    // Feed, pet, wash: one per care action, in the order of eCatInteraction from Feed on.
    std::vector<engine::Ref<engine::SceneObject>> InteractionButtons;
    engine::Ref<engine::SceneObject> PortalPrice;
    engine::Ref<engine::SceneObject> NameTag;

private:
    void CheckPortalPrice();
};
