#pragma once

#include <functional>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
inline std::span<const EnumName> EnumNames(RenderMode) {
    static constexpr EnumName names[] = {{"ScreenSpaceOverlay", 0}, {"WorldSpace", 1}};
    return names;
}

// The root of an interface: draws its elements in hierarchy order (later siblings on top).
// A screen-space canvas covers the screen (540 x 960 logical, scaled by its CanvasScaler) and is
// drawn over the world in sortingOrder; a world-space canvas sits in the world and sorts with the
// sprites. Canvases inside a canvas are part of it.
class Canvas : public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // The camera a world-space canvas is seen through; the main camera when none.
    Ref<Camera> worldCamera;

    bool isRootCanvas() const;
    float scaleFactor() const;
    DrawSpace space() const override;
    void Draw(const DrawContext& context) override;
    void Prepare() override { Layout(); }
    void Fields(FieldBinder& fields) override;
    // Places the canvas on the screen and lays its rect transforms out, top down.
    void Layout();
    // The top-most tap target under a screen point (pixels, y up), or null.
    Graphic* Raycast(Vec2 screen);
    // Whether a pointer at the screen point reaches an element of the canvas: no canvas group
    // above it blocks the pointer and no mask above it cuts the point off.
    bool Reaches(const SceneObject& element, Vec2 screen) const;
    // The camera screen points go through: null for screen space.
    Camera* eventCamera() const;

    static const std::vector<Canvas*>& all() { return enabledCanvases; }
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override { std::erase(enabledCanvases, this); }

private:
    static inline std::vector<Canvas*> enabledCanvases;
};

}  // namespace engine
