#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Event.h"

// One page of the store's carousel: it becomes the main page once it stands within a unit of the
// carousel's centre line (its parent's parent).
class StorePage : public engine::Component {
public:
    static constexpr int totalSlots = 9;
    static constexpr int totalItems = 35;
    static constexpr int PagesFor(int items, int slots) { return (items + slots - 1) / slots; }
    static constexpr int PageLimit() { return PagesFor(totalItems, totalSlots); }

    static int mainPage();
    static inline engine::Event<int> PageChanged;

    int CurrentPage = 0;

    void Fields(engine::FieldBinder& f) override;
    void FixedUpdate() override;
};
