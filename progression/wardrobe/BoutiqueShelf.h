#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "rooms/wardrobe/BoutiqueSObject.h"

class BoutiqueSlot;

// What the wardrobe's grid pages and slots read of the wardrobe window: the wearables of the
// view shown, and which one is chosen.
class BoutiqueShelf {
public:
    virtual ~BoutiqueShelf() = default;

    // The shop's wearables in the shop view, the owned ones in the wardrobe view.
    virtual const std::vector<std::shared_ptr<BoutiqueSObject>>& ShownList() const = 0;
    // Whether it is the wearable chosen for the tab shown.
    virtual bool isCurrentlySelected(const BoutiqueSObject* sObj) const = 0;
    // A slot was tapped, or redrawn holding the chosen wearable.
    virtual void ItemSlotSelected(BoutiqueSlot& value) = 0;
    // The slot highlighted in the grid; none when none is.
    virtual const BoutiqueSlot* HighlightedSlot() const = 0;

    // The wardrobe window first shown; none before.
    static BoutiqueShelf* Shown() { return dynamic_cast<BoutiqueShelf*>(instance.Get()); }
    static inline engine::Ref<engine::Component> instance;
};
