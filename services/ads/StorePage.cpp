/*
 * Each page compares its x with the carousel's on the fixed step and, once near enough, writes its
 * number to the shared CentredPage and raises PageChanged.
 */
#include "services/ads/StorePage.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Services.h"

namespace {

// The page now centred; a fresh start of the game begins on the first.
int& CentredPage() {
    static int page = 0;
    static const bool resetRegistered = [] {
        engine::StaticState::OnReset([] { CentredPage() = 0; });
        return true;
    }();
    (void)resetRegistered;
    return page;
}

}  // namespace

int StorePage::mainPage() { return CentredPage(); }

void StorePage::Fields(engine::FieldBinder& f) { f("CurrentPage", CurrentPage); }

void StorePage::FixedUpdate() {
    if (CurrentPage == CentredPage()) return;
    const engine::SceneObject* parent = object().parent();
    const engine::SceneObject* carousel = parent ? parent->parent() : nullptr;
    if (!carousel) return;
    const float x = object().transform().position().x;
    const float centre = carousel->transform().position().x;
    // With the centre at 10, an x of 10.9 counts and exactly 11 does not.
    if (x <= centre - 1 || x >= centre + 1) return;
    // Stored before the event, so a listener that asks mainPage gets the new page.
    CentredPage() = CurrentPage;
    PageChanged(CurrentPage);
}
