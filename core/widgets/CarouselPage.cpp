/*
 * Moves a page to its partner's other side when it has drifted too far, and announces the page
 * that reaches the centre. FixedUpdate measures the drift once, jumps and renumbers if needed,
 * then publishes when the number differs from the class's last one. Subclasses supply the limits,
 * the wrapping and the drawing.
 */
#include "core/widgets/CarouselPage.h"

#include <cmath>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Screen.h"

namespace {
// Pages of the content strip stand this far apart, as far as the dragger steps.
constexpr float kPageSpacing = 1000;
}  // namespace

void CarouselPage::Fields(engine::FieldBinder& f) {
    f("LinkedPage", LinkedPage);
    f("SlotsParent", SlotsParent);
    f("CurrentPage", currentPage);
}

float CarouselPage::WorldUnit() { return static_cast<float>(engine::Screen::height()) / 6.0f; }

// Not a modulo: with 5 pages, 7 gives 0 and both -1 and -3 give 4, which suits single steps.
int CarouselPage::WrapBelow(int page, int limit) {
    if (limit <= 0 || page >= limit) return 0;
    return page < 0 ? limit - 1 : page;
}

int CarouselPage::PagesFor(int total, int perPage) {
    if (perPage <= 0) return 0;
    // Ten entries at four a page make 2.5, rounded up to 3.
    return static_cast<int>(std::ceil(static_cast<float>(total) / static_cast<float>(perPage)));
}

engine::SceneObject* CarouselPage::Viewport() const {
    engine::SceneObject* strip = object().parent();
    return strip ? strip->parent() : nullptr;
}

float CarouselPage::Drift() const {
    const engine::SceneObject* viewport = Viewport();
    const float centre = viewport ? viewport->transform().position().x : 0;
    return (object().transform().position().x - centre) / WorldUnit();
}

float CarouselPage::JumpX(int direction) const {
    const CarouselPage* partner = LinkedPage.Get();
    const float from = partner ? partner->object().transform().localPosition().x : object().transform().localPosition().x;
    return from + direction * kPageSpacing;
}

void CarouselPage::MoveToPage(int Direction) {
    // Without a partner the number stays as it is, and the page is only redrawn.
    if (const CarouselPage* partner = LinkedPage.Get()) SetCurrentPage(partner->CurrentPage() + Direction);
    Draw();
}

void CarouselPage::Publish() {
    // Set before the announcement, so listeners that read the class's page see the new one.
    MainPage() = currentPage;
    if (!PageChangedEvent().Empty()) {
        OnPublishing();
        PageChangedEvent()(MainPage());
    }
    OnPublished();
}

void CarouselPage::FixedUpdate() {
    const float drift = Drift();
    if (Leapfrogs()) {
        // Too far right means a jump to the partner's left, and the reverse: with the partner at x
        // = 0, -1 lands at -1000.
        const int direction = drift > DriftLimit() ? -1 : drift < -DriftLimit() ? 1 : 0;
        if (direction != 0) {
            engine::Transform& t = object().transform();
            t.SetLocalPosition({JumpX(direction), t.localPosition().y});
            if (RenumbersAfterJump()) MoveToPage(direction);
        }
    }
    if (currentPage != MainPage() && IsCentred(drift)) Publish();
}
