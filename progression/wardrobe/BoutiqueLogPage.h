#pragma once

#include <vector>

#include "core/widgets/CarouselPage.h"
#include "engine/util/Math.h"

class BoutiqueSlot;

// A page of the wardrobe's grid: twelve wearables of the view shown.
class BoutiqueLogPage : public CarouselPageOf<BoutiqueLogPage> {
public:
    static constexpr int totalSlots = 12;
    static constexpr float kDriftLimit = 7.88f;

    // The wearables of the view the wardrobe shows; none before a wardrobe was shown.
    static int totalItems();
    // Pages of twelve; none for an empty view.
    static int PageLimit();

    void Fields(engine::FieldBinder& f) override;
    void Draw() override { DrawItems(); }
    void DrawItems();
    // Shows page `Direction` itself, wrapped: the wardrobe lays its pages on n and n + 1.
    void ForceToPageTwo(int Direction) { SetCurrentPage(Direction); }

    // A colour setting nothing reads.
    engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1};

protected:
    int Wrap(int page) const override { return WrapBelow(page, PageLimit()); }
    float DriftLimit() const override { return kDriftLimit; }
    bool IsCentred(float driftAtStart) const override;

private:
    std::vector<engine::Ref<BoutiqueSlot>> slotCache;
    bool slotsGathered = false;
};
