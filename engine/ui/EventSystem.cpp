/*
 * Turns raw pointer input into handler calls on scene objects. Process runs in the world's pointer
 * stage and hands each input to Handle, which raycasts first and then acts on the phase. Down
 * picks the receivers and stores them in the single Press record; Move and Up reuse them, wherever
 * the pointer has gone since. Tap works from the other end: it finds an object's screen point and
 * injects input there, to be handled like any other.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/HierarchyOrder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevPanel.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldRaycaster.h"
#include "engine/util/Services.h"

namespace engine {

// Event systems stack: the newest is current, and destroying it gives the place back to the one
// before.
EventSystem::EventSystem(World& world) : world(world) {
    previous = current;
    current = this;
    pointerStage = world.stages.pointer.Connect([this] { Process(); });
}

EventSystem::~EventSystem() {
    // A system that is no longer current must not displace the one that is.
    if (current == this) current = previous;
}

namespace {

// Of the canvas's graphic under the point and its elements' colliders holding it, the one drawn
// last.
SceneObject* TopElementAt(Canvas& canvas, Vec2 screen, WorldRaycaster* raycaster) {
    Graphic* graphic = canvas.Raycast(screen);
    SceneObject* top = graphic ? graphic->objectPtr() : nullptr;
    // Collider hits are merged in only for screen canvases; a world-space canvas answers with its
    // graphics alone.
    if (!raycaster || canvas.renderMode == RenderMode::WorldSpace) return top;
    SceneObject& root = canvas.object();
    std::vector<int> topPath = top ? HierarchyPath(*top) : std::vector<int>{};
    for (SceneObject* element : raycaster->InterfaceHits(root.transform().InverseTransformPoint(screen))) {
        // The raycaster is not told which canvas is meant, so hits outside this root are dropped
        // here.
        if (element != &root && !element->IsChildOf(&root)) continue;
        if (!canvas.Reaches(*element, screen)) continue;
        std::vector<int> path = HierarchyPath(*element);
        // Paths compare lexicographically, and the greater one is drawn later: {0, 2} < {0, 2, 1}
        // puts a child over its parent, and {0, 3} beats both. On a tie the graphic found first
        // stays.
        if (!top || topPath < path) {
            top = element;
            topPath = std::move(path);
        }
    }
    return top;
}

}  // namespace

EventSystem::Hit EventSystem::RaycastAt(Vec2 screen) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::all()) {
        // Nested canvases are left out because each root is searched together with what is below
        // it.
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) canvases.push_back(canvas);
    }
    // Top-most first: screen canvases over world ones, then by layer and order, later ones on top.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        const bool aScreen = a->renderMode != RenderMode::WorldSpace, bScreen = b->renderMode != RenderMode::WorldSpace;
        if (aScreen != bScreen) return aScreen;
        const int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
        // The sorting layer counts only between two world-space canvases; screen canvases go
        // straight to the order, where 5 comes before 2.
        if (!aScreen && la != lb) return la > lb;
        return a->sortingOrder > b->sortingOrder;
    });
    WorldRaycaster* raycaster = Services::Get<WorldRaycaster>();
    for (Canvas* canvas : canvases) {
        if (SceneObject* element = TopElementAt(*canvas, screen, raycaster)) {
            Camera* camera = canvas->eventCamera();
            // Without an event camera the canvas's world units are taken to be screen pixels, so
            // the point passes through unchanged.
            return {element->ref(), camera ? camera->ScreenToWorldPoint(screen) : screen, true};
        }
    }
    Camera* camera = Camera::main();
    if (!camera || !raycaster) return {};
    const Vec2 world = camera->ScreenToWorldPoint(screen);
    SceneObject* object = raycaster->HitTest(world);
    // The world point is filled in even when nothing was hit, so a drag over empty space still
    // gets correct positions.
    return {object ? object->ref() : Ref<SceneObject>{}, world, false};
}

// Lets events bubble up: a press on a dropdown row's label finds no click handler there and goes
// on to the row, which has one. An object whose only matching component is inactive is passed
// over.
template <class Handler>
SceneObject* EventSystem::HandlerFor(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return o;
        }
    }
    return nullptr;
}

template <class Handler, class Call>
void EventSystem::Send(const Ref<SceneObject>& target, Call call) {
    SceneObject* object = target.Get();
    // The target may have been destroyed since the press began; the event is then dropped.
    if (!object) return;
    // A handler may add or remove components: walk a copy, skipping what went inactive.
    const std::vector<std::shared_ptr<Component>> components = object->components();
    for (const auto& component : components) {
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->isActiveAndEnabled()) {
            call(*handler);
        }
    }
}

namespace {
Ref<SceneObject> RefOf(SceneObject* object) { return object ? object->ref() : Ref<SceneObject>{}; }
}  // namespace

void EventSystem::Process() {
    for (const PointerInput& input : Input::PointerEvents()) Handle(input);
}

// Phases other than Down do nothing unless a press is active, so plain hovering sends no events.
void EventSystem::Handle(const PointerInput& input) {
    const Hit hit = RaycastAt(input.position);
    PointerEventData& data = press.data;
    switch (input.phase) {
        case PointerPhase::Down: {
            if (press.active) return;  // one press at a time: a second button waits
            // Checked for Down only: a press that began in the game keeps its Move and Up even
            // when the pointer passes over the panel.
            if (DevPanel::CapturesPointer()) return;  // a press on the developer panel
            // Clears what the previous press left behind, above all the dragging flag and the
            // click count.
            data = {};
            data.position = data.pressPosition = input.position;
            data.worldPosition = data.pressWorldPosition = hit.worldPoint;
            data.button = static_cast<PointerButton>(Clamp(input.button, 0, 2));
            data.hit = hit.object;
            SceneObject* target = hit.object.Get();
            press.active = true;
            // Each kind of event searches upward on its own, so one press may have different
            // objects for down, up, click and drag.
            press.downTarget = RefOf(HandlerFor<IPointerDownHandler>(target));
            press.upTarget = RefOf(HandlerFor<IPointerUpHandler>(target));
            press.clickTarget = RefOf(HandlerFor<IPointerClickHandler>(target));
            press.dragTarget = RefOf(HandlerFor<IDragHandler>(target));
            data.pointerPress = press.downTarget ? press.downTarget : hit.object;
            Send<IPointerDownHandler>(press.downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerPhase::Move: {
            if (!press.active) return;
            // The delta must be taken before the position is overwritten: from (100, 100) to (104,
            // 103) it is (4, 3).
            data.delta = input.position - data.position;
            data.position = input.position;
            data.worldPosition = hit.worldPoint;
            data.hit = hit.object;
            if (!press.dragTarget) return;
            // Measured from where the press began, not from the last move, so slow movement adds
            // up. With the default threshold of 10, an offset of (6, 8) just starts a drag; from
            // then on each move is a drag, even back near the start.
            if (!data.dragging && Vec2::Distance(input.position, data.pressPosition) >= dragThreshold) {
                data.dragging = true;
                Send<IBeginDragHandler>(press.dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            }
            if (data.dragging) Send<IDragHandler>(press.dragTarget, [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerPhase::Up: {
            // Only the button that began the press can end it.
            if (!press.active || static_cast<int>(data.button) != input.button) return;
            data.delta = input.position - data.position;
            data.position = input.position;
            data.worldPosition = hit.worldPoint;
            data.hit = hit.object;
            Release(data, hit);
            break;
        }
    }
}

void EventSystem::Release(PointerEventData& data, const Hit& hit) {
    // Cleared before any handler runs, so the press already counts as over while they are called.
    press.active = false;
    Send<IPointerUpHandler>(press.upTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // The click handler is looked up again from the object now under the pointer. Pressing on a
    // row's label and releasing on its background still clicks, since both lead to the same row.
    // The first test keeps two nulls from matching.
    if (press.clickTarget && HandlerFor<IPointerClickHandler>(hit.object.Get()) == press.clickTarget.Get()) {
        data.clickCount = 1;
        Send<IPointerClickHandler>(press.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) Send<IEndDragHandler>(press.dragTarget, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    press.downTarget.Reset();
    press.upTarget.Reset();
    press.clickTarget.Reset();
    press.dragTarget.Reset();
}

std::optional<Vec2> EventSystem::ScreenPointOf(const SceneObject& object) {
    if (!object.activeInHierarchy()) return std::nullopt;
    // The outermost canvas above lays the rectangles out.
    Canvas* canvas = nullptr;
    // Keeps overwriting the result on the way up, so the last enabled canvas found is the
    // outermost.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) canvas = c;
    }
    if (canvas) canvas->Layout();  // where it will be when the tap arrives
    std::optional<Vec2> world;
    if (WorldRaycaster* raycaster = Services::Get<WorldRaycaster>()) world = raycaster->TapPoint(object);
    const auto* rect = object.GetComponent<RectTransform>();
    if (canvas && (world || rect)) {
        if (!world) {
            const auto corners = rect->GetWorldCorners();
            // Corners 0 and 2 are diagonal opposites, so their mean is the centre: (0, 0) and
            // (100, 40) give (50, 20).
            world = (corners[0] + corners[2]) * 0.5f;
        }
        const Camera* camera = canvas->eventCamera();
        return camera ? camera->WorldToScreenPoint(*world) : *world;
    }
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // Outside a canvas, an object without a tap point is aimed at by its transform position.
    return camera->WorldToScreenPoint(world ? *world : object.transform().position());
}

// True means only that the input was queued. The tap goes through the normal raycast, so something
// drawn on top receives it instead, and a press already active makes the injected Down be ignored.
bool EventSystem::Tap(const SceneObject& object) {
    const std::optional<Vec2> point = ScreenPointOf(object);
    if (!point) return false;
    Input::InjectPointer(PointerPhase::Move, *point);
    Input::InjectPointer(PointerPhase::Down, *point);
    Input::InjectPointer(PointerPhase::Up, *point);
    return true;
}

}  // namespace engine
