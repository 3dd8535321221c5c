#pragma once

#include <vector>

#include "core/widgets/CarouselPage.h"
#include "rooms/CatManager.h"

class CatLogSlot;

// A page of the pet album: nine of the room's fifteen pets, owned ones first. The newest pet
// bought gets its marker once, and a room with every pet owned shows so.
class CatLogPage : public CarouselPageOf<CatLogPage> {
public:
    static constexpr int totalSlots = 9;
    static constexpr float kDriftLimit = 8.9f;
    // The newest-pet marker sits this far below its slot's centre, in the slot's own units: on
    // its lower edge, wherever the window stands in its opening tween.
    static constexpr float kMarkerDrop = 48.0f;
    static constexpr const char* NewestPetKey = "DogBFDCatalog";

    static int PageLimit() { return PagesFor(CatManager::MaxCats, totalSlots); }

    void Fields(engine::FieldBinder& f) override;
    void MoveToPage(int Direction) override;
    void Draw() override { DrawItems(); }
    void DrawItems();

    // Shown when every pet of the room is owned.
    engine::Ref<engine::SceneObject> dogsComplete;
    engine::Ref<engine::SceneObject> newDogBFDUI;

protected:
    int Wrap(int page) const override { return WrapBelow(page, PageLimit()); }
    float DriftLimit() const override { return kDriftLimit; }
    bool IsCentred(float) const override { return AtCentre(); }
    void OnPublishing() override;

private:
    // The page within a world unit of the viewport's centre, measured in the strip's own units:
    // while the album zooms in as it opens, every page is near the centre of the screen.
    bool AtCentre() const;

    std::vector<engine::Ref<CatLogSlot>> slotCache;
    bool slotsGathered = false;
};
