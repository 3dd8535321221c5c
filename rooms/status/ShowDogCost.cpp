/*
 * Writes the loaded room's pet price, followed by a sprite tag, into a label on enable; without a
 * label set or found on this object it does nothing.
 */
#include "rooms/status/ShowDogCost.h"

#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/PetPrice.h"

void ShowDogCost::Fields(engine::FieldBinder& f) { f("cost", cost); }

void ShowDogCost::OnEnable() {
    if (!cost) cost = engine::RefTo(object().GetComponent<engine::Label>());
    if (!cost) return;
    cost->SetText(std::to_string(PetPrice::OfRoom(LoadedRoom::ID())) + "<sprite=26>");
}
