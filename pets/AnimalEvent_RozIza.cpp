/*
 * Lets the gem dog be placed, hidden and tapped. A pointer click goes through OnPointerClick to
 * OnTap, which opens the window of the current AnimalEventUI, if there is one.
 */
#include "pets/AnimalEvent_RozIza.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "pets/AnimalEventNode.h"
#include "pets/AnimalEventUI.h"
#include "rooms/CareAction.h"

void AnimalEvent_RozIza::Spawn(AnimalEventNode& node) {
    // Moved before it is shown, so it does not appear at its previous place.
    object().transform().SetPosition(node.object().transform().position());
    object().SetActive(true);
}

void AnimalEvent_RozIza::Despawn() { object().SetActive(false); }

void AnimalEvent_RozIza::OnTap() {
    engine::Log::Info("RozIza Tapped");
    if (AnimalEventUI* ui = AnimalEventUI::instance.Get()) ui->EnableRozIzaWindow();
}

void AnimalEvent_RozIza::Destroy() { engine::Destroy(&object()); }

void AnimalEvent_RozIza::OnPointerClick(engine::PointerEventData&) {
    // A click during a care action is dropped here; OnTap itself has no such check.
    if (CareAction::Running()) return;
    OnTap();
}
