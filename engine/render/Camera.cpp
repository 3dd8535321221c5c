/*
 * Converts between world, screen and viewport points, and keeps the list of enabled cameras from
 * which main picks. The conversions all rest on pixelsPerUnit and position, so the two directions
 * stay inverse and follow a change of output size at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Camera* Camera::main() {
    // The list is in the order of enabling, so among several marked cameras the earliest enabled
    // wins, whatever its depth.
    for (Camera* camera : enabledCameras) {
        if (camera->isMain && !camera->targetTexture && camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
Vec2 Camera::position() const { return object().transform().position(); }

float Camera::pixelsPerUnit() const {
    // A size of zero would put the whole world on one point; keep it just above.
    const float size = std::max(orthographicSize, 1e-4f);
    // The view is twice orthographicSize high: at size 5 and 1000 pixels, a unit covers 100
    // pixels. Width uses the same scale, so nothing is stretched.
    return static_cast<float>(pixelHeight()) / (2.0f * size);
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    const float ppu = pixelsPerUnit();
    const Vec2 centre = position();
    // The camera's position maps to the middle of the output: at 100 pixels a unit, a point 2
    // units to the right lands 200 pixels right of it.
    return {(world.x - centre.x) * ppu + pixelWidth() * 0.5f, (world.y - centre.y) * ppu + pixelHeight() * 0.5f};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const float ppu = pixelsPerUnit();
    const Vec2 centre = position();
    return {centre.x + (screen.x - pixelWidth() * 0.5f) / ppu, centre.y + (screen.y - pixelHeight() * 0.5f) / ppu};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    const Vec2 screen = WorldToScreenPoint(world);
    return {screen.x / pixelWidth(), screen.y / pixelHeight()};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint({viewport.x * pixelWidth(), viewport.y * pixelHeight()});
}

void Camera::Render() {
    if (Renderer* renderer = Renderer::Current()) renderer->RenderCamera(*this);
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

void Camera::Fields(FieldBinder& fields) {
    fields("orthographicSize", orthographicSize);
    fields("backgroundColor", backgroundColor);
    fields("clearFlags", clearFlags);
    fields("depth", depth);
    fields("isMain", isMain);
    fields("targetTexture", targetTexture);
}

}  // namespace engine
