/*
 * Sets one object's visibility from the collected trips when enabled; with the default of 100, 99
 * trips hide it and 100 show it.
 */
#include "rooms/status/ShowAfterXTrips.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatTravelController.h"

void ShowAfterXTrips::Fields(engine::FieldBinder& f) {
    f("toSHow", toSHow);
    f("tripsNeeded", tripsNeeded);
}

void ShowAfterXTrips::OnEnable() { engine::SetShown(toSHow, CatTravelController::TravelCount() >= tripsNeeded); }
