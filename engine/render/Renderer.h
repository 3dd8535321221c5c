#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/util/Event.h"

namespace engine {

class Camera;
class SceneObject;
class World;
struct PixelPicture;

// Draws the world each frame in the render stage: every enabled camera in depth order (into its
// target or onto the screen), then the screen-space canvases, then the developer overlay; shows
// the frame in the present stage. One renderer per world. Where nobody looks at the frames
// (headless), it draws a frame only when its pixels are read, and otherwise only prepares it.
class Renderer {
public:
    Renderer(World& world, std::unique_ptr<RenderBackend> backend);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current() { return current; }
    RenderBackend& backend() { return *back; }

    void RenderFrame();
    // Frames are drawn only when the screen is read (at most once each); the render stage only
    // prepares them.
    void DrawOnlyWhenRead() { drawOnRead = true; }
    // One camera into its target (or the screen), keeping the current target afterwards.
    void RenderCamera(Camera& camera);
    // Pixels of the screen, lower-left origin, RGB (3) or RGBA (4); clamped to the screen.
    bool ReadScreen(const PixelRect& rect, int channels, PixelPicture& picture);
    bool ReadTarget(const Texture& target, const PixelRect& rect, int channels, PixelPicture& picture);

    // Raised after the interface is drawn, before the frame is shown: the developer panel.
    Event<RenderBackend&> overlay;
    Color clearColor{0, 0, 0, 1};

private:
    struct Item {
        int layer = 0;
        int order = 0;
        Drawable* drawable = nullptr;  // null: a sorting group
        std::vector<Item> group;
    };
    void Collect();
    // Scene drawables below a screen canvas draw with it, not through the cameras.
    void CollectObject(SceneObject& object, std::vector<Item>& into, bool inScreenCanvas = false);
    static void Sort(std::vector<Item>& items);
    void DrawItems(const std::vector<Item>& items, const DrawContext& context);
    void DrawCamera(Camera& camera);
    void RenderStage();
    void PrepareFrame();
    static void PrepareItems(const std::vector<Item>& items);
    // A read of pixels in a frame that was only prepared draws it first.
    void DrawIfOnlyPrepared();

    World& world;
    std::unique_ptr<RenderBackend> back;
    std::vector<Item> worldItems;
    std::vector<Drawable*> screenItems;
    Connection renderStage, presentStage;
    bool drawOnRead = false;
    bool frameDrawn = false;
    Renderer* previous = nullptr;
    static inline Renderer* current = nullptr;
};

}  // namespace engine
