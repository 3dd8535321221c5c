#pragma once

#include <memory>
#include <vector>

#include "engine/assets/FieldBinder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };
inline std::span<const EnumName> EnumNames(CameraClear) {
    static constexpr EnumName names[] = {{"SolidColor", 0}, {"Nothing", 1}};
    return names;
}

// An orthographic camera looking down the view axis at its object's position. `orthographicSize`
// is half the height of the view in world units. Screen points are pixels of the camera's output
// (the screen, or its target texture) with the origin at the lower-left corner and y up.
class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0;  // cameras draw in increasing depth
    // Drawn into this texture instead of the screen when set.
    std::shared_ptr<Texture> targetTexture;
    // The camera the game calls main: the first enabled one so marked that draws to the screen.
    bool isMain = true;

    static Camera* main();
    static const std::vector<Camera*>& allCameras() { return enabledCameras; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
    Vec2 position() const;
    float pixelsPerUnit() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    // Draws the world through this camera into its target (or the screen) now.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    void Fields(FieldBinder& fields) override;
    ~Camera() override { std::erase(enabledCameras, this); }

private:
    static inline std::vector<Camera*> enabledCameras;
};

}  // namespace engine
