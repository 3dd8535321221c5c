/*
 * Compares the travel count with kTripsForControls at each enabling and switches both objects
 * together: hidden at 0, shown from 1.
 */
#include "progression/InsideUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "rooms/CatTravelController.h"

void InsideUI::Fields(engine::FieldBinder& f) {
    f("heart", heart);
    f("camera", camera);
}

void InsideUI::OnEnable() {
    const bool arrived = CatTravelController::TravelCount() >= kTripsForControls;
    engine::SetShown(heart, arrived);
    engine::SetShown(camera, arrived);
}
