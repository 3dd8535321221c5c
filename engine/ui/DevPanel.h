#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Input.h"
#include "engine/render/Texture.h"
#include "engine/util/Event.h"

struct ImGuiContext;
struct ImGuiIO;

namespace engine {

class Renderer;
class RenderBackend;

// The developer panel: Dear ImGui drawn over the game after the interface on every frame while
// shown; the toggle key shows and hides it. Hidden, it costs nothing and takes no input. Shown,
// pointer presses over its windows do not reach the game. The game's developer tools add windows.
class DevPanel {
public:
    explicit DevPanel(Renderer& renderer);
    ~DevPanel();
    DevPanel(const DevPanel&) = delete;
    DevPanel& operator=(const DevPanel&) = delete;

    static DevPanel* Current() { return current; }
    // True while a shown panel window is under the pointer: the event system leaves it alone.
    static bool CapturesPointer() { return current && current->capturing; }

    KeyCode toggleKey = KeyCode::F1;
    bool visible() const { return shown; }
    void SetVisible(bool visible) { shown = visible; }

    // Draws ImGui widgets (ImGui::Begin ... End) on every frame while the panel is shown.
    Event<> windows;

    // Once a frame, in the input stage: the toggle key and ImGui's input.
    void Update();

private:
    void BuildFontAtlas(ImGuiIO& io);
    void Draw(RenderBackend& backend);

    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> fontAtlas;
    Connection overlay;
    bool shown = false;
    bool capturing = false;
    bool frameStarted = false;
    DevPanel* previous = nullptr;
    static inline DevPanel* current = nullptr;
};

}  // namespace engine
