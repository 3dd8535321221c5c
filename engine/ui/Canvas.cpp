/*
 * Lays out, draws and hit-tests an interface as walks over its object tree. Draw and Raycast both
 * run Layout first, so they work on current rectangles. The draw walk carries alpha and clip down
 * from parent to child, while the raycast walk visits objects in the same order and keeps the last
 * hit, which makes the tapped element the one drawn on top. Only a root canvas has a draw space;
 * nested ones are drawn by the walk of the canvas above them.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rectangles that do not meet give a zero size, never a negative one. For example {0, 0, 100, 100}
// and {80, 50, 40, 40} give {80, 50, 20, 40}.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The mask's rectangle in target pixels (y down), bounding any rotation.
PixelRect MaskPixels(const RectTransform& rect, const DrawContext& context) {
    // The bounds start inside out, so the first corner sets all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& corner : rect.GetWorldCorners()) {
        const Vec2 p = context.worldToPixels.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Rounded outwards so that partly covered pixels stay visible: edges at 10.4 and 20.2 give
    // left 10 and width 11.
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}

// Top down, each level's rectangle measured once and handed to its children; `parent` is the
// rectangle of the object above, none when that object has no rectangle.
void LayoutTree(SceneObject& object, const std::optional<Rect>& parent) {
    std::optional<Rect> own;
    if (auto* rt = object.GetComponent<RectTransform>()) {
        // The layout must be applied before the rectangle is measured, or the children would be
        // placed in the old one.
        if (parent) rt->ApplyLayoutIn(*parent);
        own = rt->RectIn(parent ? parent->size() : Vec2{0, 0});
    }
    // An object without a rect transform passes on no rectangle, so its children are not laid out
    // against a more distant ancestor.
    for (const auto& child : object.children()) LayoutTree(*child, own);
}

// Scene drawables of an object that draw in the world when outside a canvas.
std::vector<Drawable*> SceneDrawables(const SceneObject& object) {
    std::vector<Drawable*> found;
    for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        // Canvases are drawables too, but the walk already visits the elements of a nested one, so
        // they are left out here.
        if (drawable && !dynamic_cast<Canvas*>(drawable) && drawable->enabled() && !drawable->destroyPending() &&
            drawable->space() == DrawSpace::World) {
            found.push_back(drawable);
        }
    }
    return found;
}

void CollectSceneDrawables(const SceneObject& object, std::vector<Drawable*>& into) {
    // An inactive object takes its whole subtree out of the figure.
    if (!object.activeInHierarchy()) return;
    for (Drawable* drawable : SceneDrawables(object)) into.push_back(drawable);
    for (const auto& child : object.children()) CollectSceneDrawables(*child, into);
}

// A figure of sprites inside a screen canvas (a pet in a window): a sorting group draws its
// subtree in sorting order at the group's place in the canvas; a lone sprite where it stands.
struct DrawWalk {
    const DrawContext& context;
    bool drawsScene;  // a screen canvas: the world's cameras do not see what lies in it

    void Draw(Drawable& drawable) {
        drawable.Prepare();
        drawable.Draw(context);
    }

    // Sets `grouped` when a sorting group has drawn its whole subtree. Visit hands that flag to
    // the children, whose sprites would otherwise be drawn a second time.
    void DrawScene(SceneObject& object, bool& grouped) {
        if (grouped || !drawsScene) return;
        if (const auto* group = object.GetComponent<SortingGroup>(); group && group->enabled()) {
            grouped = true;
            std::vector<Drawable*> figure;
            CollectSceneDrawables(object, figure);
            // The layer decides first, then the order within it. The sort is stable, so sprites
            // equal in both keep their hierarchy order.
            std::stable_sort(figure.begin(), figure.end(), [](const Drawable* a, const Drawable* b) {
                const int la = SortingLayers::IndexOf(a->sortingLayerName), lb = SortingLayers::IndexOf(b->sortingLayerName);
                return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
            });
            for (Drawable* drawable : figure) Draw(*drawable);
            return;
        }
        for (Drawable* drawable : SceneDrawables(object)) Draw(*drawable);
    }

    // Alpha, clip and `grouped` are passed by value, so what one branch changes does not reach its
    // siblings.
    void Visit(SceneObject& object, float alpha, const PixelRect& clip, bool grouped = false) {
        if (!object.activeInHierarchy()) return;
        for (CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            // Nested groups multiply: 0.5 inside 0.5 draws at 0.25. Clamping keeps a group from
            // brightening what a group above has faded.
            if (group->enabled()) alpha *= Clamp01(group->alpha);
        }
        Mask* mask = object.GetComponent<Mask>();
        const bool masking = mask && mask->enabled() && object.GetComponent<RectTransform>();
        // At zero alpha nothing below can become visible again, since alpha is only multiplied by
        // values up to 1.
        if (alpha > 0.0f) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                // A mask can hide its own object's graphics and still cut its children.
                if (!graphic->enabled() || (masking && !mask->showMaskGraphic)) continue;
                graphic->DrawGraphic(context, alpha);
            }
            DrawScene(object, grouped);
        }
        PixelRect inner = clip;
        if (masking) {
            // The mask is cut with the clip from above, so a nested mask can only narrow the
            // visible area. The object's own graphics were drawn before this, under the outer
            // clip.
            inner = Intersect(clip, MaskPixels(*object.GetComponent<RectTransform>(), context));
            // Returning here needs no restore, because the new clip has not been set yet.
            if (inner.width <= 0 || inner.height <= 0) return;  // nothing of the children shows
            context.backend.SetClip(inner);
        }
        for (const auto& child : object.children()) Visit(*child, alpha, inner, grouped);
        // Puts the outer clip back for the siblings that are drawn next.
        if (masking) context.backend.SetClip(clip);
    }
};

// Starts at the parent because a mask cuts its children and not its own object, as in drawing.
bool InsideMasks(const SceneObject& object, Vec2 screen, const Camera* camera) {
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        const Mask* mask = o->GetComponent<Mask>();
        const RectTransform* rect = o->GetComponent<RectTransform>();
        if (mask && mask->enabled() && rect && !RectTransform::RectangleContainsScreenPoint(*rect, screen, camera)) {
            return false;
        }
    }
    return true;
}

void RaycastWalk(SceneObject& object, Vec2 screen, const Camera* camera, Graphic*& top) {
    if (!object.activeInHierarchy()) return;
    // The point must lie in the rectangle and pass the graphic's own hit test before the walks up
    // through groups and masks are made.
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled() || !graphic->raycastTarget) continue;
        Vec2 local;
        const RectTransform* rect = graphic->rectTransform();
        if (!rect || !RectTransform::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local)) continue;
        if (!graphic->HitTest(local)) continue;
        if (!CanvasGroup::BlocksRaycastsAt(object) || !InsideMasks(object, screen, camera)) continue;
        top = graphic;  // later in drawing order is on top
    }
    // Children are searched even when their parent is missed, since they may reach outside its
    // rectangle.
    for (const auto& child : object.children()) RaycastWalk(*child, screen, camera, top);
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (const SceneObject* o = object().parent(); o; o = o->parent()) {
        for (Canvas* canvas : o->GetComponents<Canvas>()) {
            // Disabled canvases above do not count, so disabling an outer canvas can make this one
            // a root.
            if (canvas->enabled()) return false;
        }
    }
    return true;
}

float Canvas::scaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    const CanvasScaler* scaler = object().GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFor(Screen::width(), Screen::height()) : 1.0f;
}

DrawSpace Canvas::space() const {
    if (!isRootCanvas()) return DrawSpace::None;
    return renderMode == RenderMode::WorldSpace ? DrawSpace::World : DrawSpace::Screen;
}

Camera* Canvas::eventCamera() const {
    if (renderMode != RenderMode::WorldSpace) return nullptr;
    return worldCamera ? worldCamera.Get() : Camera::main();
}

void Canvas::Layout() {
    // On a 1080 x 1920 screen with scale 2 the canvas is 540 x 960 units, which scaled up covers
    // the screen exactly. Position, scale and anchors are overwritten at each layout, so values
    // set by hand do not last.
    if (renderMode == RenderMode::ScreenSpaceOverlay && isRootCanvas()) {
        // Screen space: world units are screen pixels, the canvas centred and scaled to fit.
        const float scale = scaleFactor();
        Transform& t = object().transform();
        t.SetLocalScale({scale, scale});
        t.SetLocalRotation(0);
        t.SetPosition({Screen::width() * 0.5f, Screen::height() * 0.5f});
        if (auto* rt = object().GetComponent<RectTransform>()) {
            rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
            rt->sizeDelta = {Screen::width() / scale, Screen::height() / scale};
        }
    }
    std::optional<Rect> own;
    // Read after the size is set above, so the children get this layout's rectangle.
    if (const auto* rt = object().GetComponent<RectTransform>()) own = rt->rect();
    for (const auto& child : object().children()) LayoutTree(*child, own);
}

void Canvas::Draw(const DrawContext& context) {
    Layout();
    const PixelRect full{0, 0, context.targetWidth, context.targetHeight};
    // The clip is reset before and after the walk, so no mask rectangle carries over between
    // canvases.
    context.backend.SetClip({});
    DrawWalk{context, space() == DrawSpace::Screen}.Visit(object(), 1.0f, full);
    context.backend.SetClip({});
}

Graphic* Canvas::Raycast(Vec2 screen) {
    Layout();
    Graphic* top = nullptr;
    RaycastWalk(object(), screen, eventCamera(), top);
    return top;
}

bool Canvas::Reaches(const SceneObject& element, Vec2 screen) const {
    return CanvasGroup::BlocksRaycastsAt(element) && InsideMasks(element, screen, eventCamera());
}

// The list is in order of enabling, not of drawing, so callers that need the top canvas must sort
// it.
void Canvas::OnEnable() { enabledCanvases.push_back(this); }
void Canvas::OnDisable() { std::erase(enabledCanvases, this); }

void Canvas::Fields(FieldBinder& fields) {
    Drawable::Fields(fields);
    fields("renderMode", renderMode);
    fields("worldCamera", worldCamera);
}

}  // namespace engine
