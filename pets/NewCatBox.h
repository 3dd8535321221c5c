#pragma once

#include <string>

#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"
#include "rooms/SpecialRoomItem.h"

// A gift box in a room that gives one pet of the older line free, once: a tap opens the pet box's
// reveal at no charge, and the next pet that arrives counts as its gift. A player who already has
// a pet of the line never sees it.
class NewCatBox : public SpecialRoomItem, public engine::IPointerClickHandler {
public:
    int UniqueCatBoxID = 0;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void OnTap();
    void OnCatRedeemed(int CatId);

    std::string TakenKey() const { return "CatBox_" + std::to_string(UniqueCatBoxID); }

private:
    engine::Connection redeemed;
};
