#include "progression/OutsideUI.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "rooms/CatTravelController.h"
#include "rooms/Doggo.h"

void OutsideUI::Fields(engine::FieldBinder& f) {
    f("bell", bell);
    f("bellTxt", bellTxt);
    f("minigames", minigames);
}

void OutsideUI::OnEnable() {
    const int trips = CatTravelController::TravelCount();
    const bool bellArrived = trips >= kTripsForBell;
    engine::SetShown(bell, bellArrived);
    // Below the bell's trip its tag goes with it; the free first ring shows no price.
    if (bellArrived) engine::SetShown(bellTxt, engine::Prefs().GetInt(Doggo::BellUsedKey) != 0);
    engine::SetShown(minigames, trips >= kTripsForMinigames);
}
