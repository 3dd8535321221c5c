/*
 * Turns the share of a trip already done into a horizontal place on the path at every fixed step,
 * and shows the icon only while the slot is out. The record is looked up through
 * CatSlotsActions::Instance and then kept.
 */
#include "rooms/strip/CatTraveler.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"
#include "rooms/strip/CatSlot.h"
#include "rooms/strip/CatSlotsActions.h"

void CatTraveler::Fields(engine::FieldBinder& f) {
    f("Icon", Icon);
    f("timeLabel", timeLabel);
    f("_path", _path);
    f("TravelID", TravelID);
}

CatSlot* CatTraveler::Slot() {
    // Looked up again on each call until found, so an early call before Instance is set does no
    // harm.
    if (!_slot) {
        if (CatSlotsActions* records = CatSlotsActions::Instance.Get()) _slot = records->GetSlot(TravelID);
    }
    return _slot;
}

void CatTraveler::UpdatePath() {
    CatSlot* slot = Slot();
    if (!slot || !slot->OnTheft()) {
        if (Icon && Icon->activeSelf()) Icon->SetActive(false);
        return;
    }
    if (Icon && !Icon->activeSelf()) Icon->SetActive(true);
    if (timeLabel) timeLabel->SetText(slot->GetTimeLeft());
    // The range runs from the full span down to 0: with 300 of 1200 seconds left this gives 0.75.
    TravelValue = engine::Clamp01(engine::InverseLerp(slot->GetTotalSpanSeconds(), 0.0f, static_cast<float>(slot->GetSpanSeconds())));
    if (!_path && Icon && Icon->parent()) _path = engine::RefTo(Icon->parent()->GetComponent<engine::RectTransform>());
    if (!Icon || !_path) return;
    const engine::Rect edges = _path->rect();
    engine::Transform& moved = Icon->transform();
    const engine::Vec2 at = moved.localPosition();
    moved.SetLocalPosition({edges.x + (edges.width) * TravelValue, at.y});
}
