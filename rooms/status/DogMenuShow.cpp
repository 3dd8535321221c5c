/*
 * Picks one of two menu layouts by the number of collected trips and writes the active pet's name
 * into up to two labels, all while the parent canvas is switched off.
 */
#include "rooms/status/DogMenuShow.h"

#include "core/localisation/ExtensionMethods.h"
#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/util/Math.h"
#include "rooms/CatTravelController.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/ActiveDogRecord.h"

void DogMenuShow::Fields(engine::FieldBinder& f) {
    f("before", before);
    f("after", after);
    f("catname1", catname1);
    f("catname2", catname2);
    f("trips", trips);
    f("parentCanvas", parentCanvas);
}

void DogMenuShow::OnEnable() {
    if (parentCanvas) parentCanvas->SetEnabled(false);
    // With the default of 5, four trips still show `before` and the fifth brings `after`.
    const bool experienced = CatTravelController::TravelCount() >= trips;
    engine::SetShown(before, !experienced);
    engine::SetShown(after, experienced);
    // A negative id, as when no room is loaded, becomes 0 and one above 10 becomes 10, so the
    // record and the name are asked for the same room within that range.
    const int room = engine::Clamp(LoadedRoom::ID(), 0, 10);
    const int pet = ActiveDogRecord::Read(room);
    for (const auto& label : {catname1, catname2})
        if (label) ExtensionMethods::UpdateDogName(*label, pet, room);
    if (parentCanvas) parentCanvas->SetEnabled(true);
}
