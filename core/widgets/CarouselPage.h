#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Event.h"
#include "engine/util/Services.h"

// One of the two page objects of a paged carousel: viewport, content strip (moved by a
// UIDragger), two pages. Every fixed step a page measures how far it drifted from the viewport's
// centre; past its class's limit it leap-frogs its partner and takes the number beside the
// partner's, so two objects show an endless run of pages. The page that comes to rest at the
// centre is published to its whole class.
//
// Drift limits and centre tests are in world units of a camera that sees the screen six units
// high, so a page 1000 units wide is 6.25 of them: a page leaps once it lies more than its limit,
// between one and two pages, from the centre. Jumps are in the content strip's own units.
class CarouselPage : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void FixedUpdate() override;

    int CurrentPage() const { return currentPage; }
    // Wrapped into the class's pages.
    void SetCurrentPage(int page) { currentPage = Wrap(page); }
    // The number `Direction` pages on, wrapped.
    virtual void ForceToPage(int Direction) { SetCurrentPage(currentPage + Direction); }
    // The number beside the partner's, then a redraw.
    virtual void MoveToPage(int Direction);
    // Fills the page for its number.
    virtual void Draw() = 0;

    // The other page of the pair; both name each other.
    engine::Ref<CarouselPage> LinkedPage;
    // Where the page's slots lie.
    engine::Ref<engine::SceneObject> SlotsParent;

    // Canvas units in one of the carousel's world units.
    static float WorldUnit();

protected:
    // The class-wide page last published and its announcement.
    virtual int& MainPage() = 0;
    virtual engine::Event<int>& PageChangedEvent() = 0;
    virtual int Wrap(int page) const = 0;
    virtual float DriftLimit() const = 0;
    // The content's local x after a jump to the left (-1) or right (+1): beside the partner.
    virtual float JumpX(int direction) const;
    // Whether a jump renumbers the page.
    virtual bool RenumbersAfterJump() const { return true; }
    virtual bool Leapfrogs() const { return true; }
    // Whether the page rests at the centre, told its drift before any jump this step.
    virtual bool IsCentred(float driftAtStart) const = 0;
    // Just before the announcement, when anybody listens.
    virtual void OnPublishing() {}
    virtual void OnPublished() {}
    // Publishes this page's number to the class.
    void Publish();

    // World x offset from the viewport (the page's grandparent), in world units.
    float Drift() const;
    engine::SceneObject* Viewport() const;

    // The active slots under SlotsParent, in hierarchy order, gathered once.
    template <class Slot>
    const std::vector<engine::Ref<Slot>>& Slots(std::vector<engine::Ref<Slot>>& cache, bool& gathered) {
        if (!gathered) {
            gathered = true;
            if (engine::SceneObject* parent = SlotsParent.Get()) {
                for (Slot* slot : parent->GetComponentsInChildren<Slot>()) cache.push_back(engine::RefTo(slot));
            }
        }
        return cache;
    }

    // Pages 0 to limit - 1 for a carousel of `limit` pages; an empty one stays on page 0.
    static int WrapBelow(int page, int limit);
    // Pages of `perPage` for `total` entries, the last one partly filled.
    static int PagesFor(int total, int perPage);

private:
    int currentPage = 0;
};

// The statics each page class keeps for its two objects: the page last published (kept between
// openings of its window) and its announcement.
template <class Page>
class CarouselPageOf : public CarouselPage {
public:
    CarouselPageOf() {
        static const bool resetRegistered = [] {
            engine::StaticState::OnReset([] {
                mainPage = 0;
                PageChanged.DisconnectAll();
            });
            return true;
        }();
        (void)resetRegistered;
    }

    static inline int mainPage = 0;
    static inline engine::Event<int> PageChanged;

protected:
    int& MainPage() override { return mainPage; }
    engine::Event<int>& PageChangedEvent() override { return PageChanged; }
};
