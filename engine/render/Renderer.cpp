/*
 * Gathers the drawables of the activated scenes into a sorted tree of world items and a flat list
 * of screen items, then walks both to draw or merely prepare them. Cameras with a target texture
 * draw first, then those on the screen, then the screen items and the overlay. In read-on-demand
 * mode the render stage only prepares, and a later pixel read triggers the drawing. RenderFrame,
 * PrepareFrame and RenderCamera each rebuild the same lists through Collect, so none of them may
 * run while another is walking them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/platform/PixelPicture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Renderer::Renderer(World& world, std::unique_ptr<RenderBackend> backend) : world(world), back(std::move(backend)) {
    // Remembers the renderer that was current so the destructor can put it back, which relies on
    // renderers being destroyed in reverse order of creation.
    previous = current;
    current = this;
    Screen::SetLogicalSize(back->width(), back->height());
    renderStage = world.stages.render.Connect([this] { RenderStage(); });
    presentStage = world.stages.present.Connect([this] {
        if (frameDrawn) back->Present();
    });
}

Renderer::~Renderer() {
    if (current == this) current = previous;
}

void Renderer::CollectObject(SceneObject& object, std::vector<Item>& into, bool inScreenCanvas) {
    if (!object.activeInHierarchy()) return;
    std::vector<Item>* target = &into;
    if (auto* group = object.GetComponent<SortingGroup>(); group && group->enabled()) {
        // The group takes one place among its siblings, with a null drawable as its mark; the
        // object's own drawables and its whole subtree then go into the nested list and sort only
        // among themselves.
        into.push_back({SortingLayers::IndexOf(group->sortingLayerName), group->sortingOrder, nullptr, {}});
        target = &into.back().group;
    }
    for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (!drawable || !drawable->enabled() || drawable->destroyPending()) continue;
        switch (drawable->space()) {
            case DrawSpace::World:
                if (!inScreenCanvas) {
                    target->push_back({SortingLayers::IndexOf(drawable->sortingLayerName), drawable->sortingOrder, drawable, {}});
                }
                break;
            case DrawSpace::Screen:
                screenItems.push_back(drawable);
                // Holds for the components after this one and for all children: their world
                // drawables are left out of the camera lists, while nested screen drawables are
                // still collected.
                inScreenCanvas = true;
                break;
            case DrawSpace::None: break;
        }
    }
    // Children only add to *target, so `into` (and the group item in it) stays where it is.
    for (const auto& child : object.children()) CollectObject(*child, *target, inScreenCanvas);
}

void Renderer::Collect() {
    worldItems.clear();
    screenItems.clear();
    SceneManager& scenes = world.scenes();
    std::vector<Scene*> all;
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) all.push_back(scenes.GetSceneAt(i));
    Scene* persistent = &scenes.Persistent();
    // The persistent scene may or may not be in the manager's list; the check keeps its objects
    // from being collected twice.
    if (std::find(all.begin(), all.end(), persistent) == all.end()) all.push_back(persistent);
    for (Scene* scene : all) {
        if (!scene || !scene->activated()) continue;
        for (const auto& root : scene->roots()) CollectObject(*root, worldItems);
    }
    Sort(worldItems);
    std::stable_sort(screenItems.begin(), screenItems.end(),
                     [](const Drawable* a, const Drawable* b) { return a->sortingOrder < b->sortingOrder; });
}

void Renderer::Sort(std::vector<Item>& items) {
    // Stability matters: items with equal layer and order keep the order they were collected in,
    // which is hierarchy order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (Item& item : items) {
        if (!item.drawable) Sort(item.group);
    }
}

void Renderer::DrawItems(const std::vector<Item>& items, const DrawContext& context) {
    for (const Item& item : items) {
        if (item.drawable) {
            item.drawable->Draw(context);
        } else {
            DrawItems(item.group, context);
        }
    }
}

void Renderer::DrawCamera(Camera& camera) {
    const int w = camera.pixelWidth(), h = camera.pixelHeight();
    const float ppu = camera.pixelsPerUnit();
    const Vec2 centre = camera.position();
    back->SetTarget(camera.targetTexture.get());
    if (camera.clearFlags == CameraClear::SolidColor) back->Clear(camera.backgroundColor);
    // Puts the camera position in the middle of the target and turns y over. With 100 pixels per
    // unit, a 540 x 960 target and the camera at (1, 2), the offsets are 170 and 680, so world (1,
    // 2) lands on pixel (270, 480).
    const DrawContext context{*back, Affine2{ppu, 0, 0, -ppu, w * 0.5f - centre.x * ppu, h * 0.5f + centre.y * ppu}, w, h};
    DrawItems(worldItems, context);
}

void Renderer::RenderStage() {
    // In read-on-demand mode this clears the mark: the next read draws the frame, and the present
    // stage skips a frame that nobody read.
    frameDrawn = !drawOnRead;
    if (drawOnRead) {
        PrepareFrame();
    } else {
        RenderFrame();
    }
}

void Renderer::PrepareItems(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.drawable) {
            item.drawable->Prepare();
        } else {
            PrepareItems(item.group);
        }
    }
}

void Renderer::PrepareFrame() {
    Screen::SetLogicalSize(back->width(), back->height());
    Collect();
    PrepareItems(worldItems);
    for (Drawable* drawable : screenItems) drawable->Prepare();
}

void Renderer::DrawIfOnlyPrepared() {
    // The mark is set after drawing, so further reads before the next render stage reuse the same
    // pixels.
    if (!drawOnRead || frameDrawn) return;
    RenderFrame();
    frameDrawn = true;
}

void Renderer::RenderFrame() {
    Screen::SetLogicalSize(back->width(), back->height());
    Collect();
    back->SetTarget(nullptr);
    back->Clear(clearColor);
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Targets first, so a screen camera could show what another drew this frame.
    for (Camera* camera : cameras) {
        if (camera->targetTexture && camera->isActiveAndEnabled()) DrawCamera(*camera);
    }
    for (Camera* camera : cameras) {
        if (!camera->targetTexture && camera->isActiveAndEnabled()) DrawCamera(*camera);
    }
    back->SetTarget(nullptr);
    const int w = back->width(), h = back->height();
    // Screen items use pixels with y up from the lower-left corner, so only y is turned over: on a
    // height of 960, y = 0 maps to 960, the bottom edge.
    const DrawContext screen{*back, Affine2{1, 0, 0, -1, 0, static_cast<float>(h)}, w, h};
    for (Drawable* drawable : screenItems) drawable->Draw(screen);
    overlay(*back);
}

void Renderer::RenderCamera(Camera& camera) {
    const Texture* keep = back->target();
    Collect();
    DrawCamera(camera);
    back->SetTarget(keep);
}

namespace {
// Fixes the picture's size and channel count before reading, so it has the requested shape even
// when the back end returns false.
bool Fill(RenderBackend& back, const PixelRect& rect, int channels, PixelPicture& picture) {
    picture.channels = channels == 4 ? 4 : 3;
    picture.width = rect.width > 0 ? rect.width : 0;
    picture.height = rect.height > 0 ? rect.height : 0;
    return back.ReadPixels(rect, picture.channels, picture.pixels);
}
}  // namespace

bool Renderer::ReadScreen(const PixelRect& rect, int channels, PixelPicture& picture) {
    DrawIfOnlyPrepared();
    const Texture* keep = back->target();
    back->SetTarget(nullptr);
    const bool read = Fill(*back, rect, channels, picture);
    back->SetTarget(keep);
    return read;
}

bool Renderer::ReadTarget(const Texture& target, const PixelRect& rect, int channels, PixelPicture& picture) {
    DrawIfOnlyPrepared();
    const Texture* keep = back->target();
    back->SetTarget(&target);
    const bool read = Fill(*back, rect, channels, picture);
    back->SetTarget(keep);
    return read;
}

}  // namespace engine
