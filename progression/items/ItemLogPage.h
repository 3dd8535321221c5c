#pragma once

#include <vector>

#include "core/widgets/CarouselPage.h"
#include "engine/util/Math.h"

class ItemSlot;

// A page of the item album: nine of the album room's items, owned ones first. Right after the
// album opens a page may leap to settle the strip but keeps what it shows.
class ItemLogPage : public CarouselPageOf<ItemLogPage> {
public:
    static constexpr int totalSlots = 9;
    static constexpr float kDriftLimit = 10.3f;
    static constexpr float kSettleSeconds = 0.1f;

    static int PageLimit();

    void OnEnable() override;
    void Draw() override { DrawItems(); }
    void DrawItems();
    // Taps slot number `value` of the page.
    void SetItem(int value);

protected:
    int Wrap(int page) const override { return WrapBelow(page, PageLimit()); }
    float DriftLimit() const override { return kDriftLimit; }
    bool IsCentred(float) const override;
    bool RenumbersAfterJump() const override;

private:
    float openAt = -1;
    std::vector<engine::Ref<ItemSlot>> slotCache;
    bool slotsGathered = false;
};
