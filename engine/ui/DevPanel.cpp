/*
 * Runs a private ImGui context over the game. Update feeds it the frame's input and lets listeners
 * of the windows event build their windows; later the renderer's overlay event calls Draw, which
 * turns the result into triangles for the backend. The frameStarted flag links the two, so each
 * built frame is rendered at most once. While hidden, the panel only watches its toggle key.
 */
#include "engine/ui/DevPanel.h"

#include <imgui.h>

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace engine {

DevPanel::DevPanel(Renderer& renderer) {
    // Panels chain: the newest becomes current, and its destructor hands the place back.
    previous = current;
    current = this;
    ImGuiContext* before = ImGui::GetCurrentContext();
    context = ImGui::CreateContext();
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no file beside the game
    // These numbers index KeysDown and must match the keys that Update copies.
    io.KeyMap[ImGuiKey_Backspace] = 8;
    io.KeyMap[ImGuiKey_Enter] = 13;
    io.KeyMap[ImGuiKey_Escape] = 27;
    io.KeyMap[ImGuiKey_Tab] = 9;
    // Leaves a context that was already current in place; ours is selected when the panel works.
    ImGui::SetCurrentContext(before ? before : context);
    overlay = renderer.overlay.Connect([this](RenderBackend& backend) { Draw(backend); });
}

DevPanel::~DevPanel() {
    if (current == this) current = previous;
    // Deselected first, so that ImGui is not left pointing at a destroyed context.
    if (ImGui::GetCurrentContext() == context) ImGui::SetCurrentContext(nullptr);
    ImGui::DestroyContext(context);
}

void DevPanel::Update() {
    if (Input::GetKeyDown(toggleKey)) shown = !shown;
    if (!shown) {
        capturing = false;
        return;
    }
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    // NewFrame needs a built font atlas, so this must come before it.
    if (!fontAtlas) BuildFontAtlas(io);
    io.DisplaySize = ImVec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // ImGui needs a step above zero, so a zero one becomes 1/60. Unscaled time keeps the panel
    // alive while the game is paused.
    io.DeltaTime = Time::unscaledDeltaTime() > 0 ? Time::unscaledDeltaTime() : 1.0f / 60.0f;
    const Vec2 pointer = Input::mousePosition();
    // The game counts y upwards and ImGui downwards: on a screen 960 high, y 900 becomes 60.
    io.MousePos = ImVec2(pointer.x, static_cast<float>(Screen::height()) - pointer.y);
    for (int button = 0; button < 3; ++button) {
        // The second test catches a press that was released again within the same frame.
        io.MouseDown[button] = Input::GetMouseButton(button) || Input::GetMouseButtonDown(button);
    }
    for (int key : {8, 9, 13, 27}) io.KeysDown[key] = Input::GetKey(static_cast<KeyCode>(key));
    if (!Input::inputString().empty()) io.AddInputCharactersUTF8(Input::inputString().c_str());
    ImGui::NewFrame();
    frameStarted = true;
    // Listeners may draw widgets only here, between NewFrame and EndFrame.
    windows();
    ImGui::EndFrame();
    capturing = io.WantCaptureMouse;
}

// Rasterised the first time the panel shows: a game nobody opens it in never pays for it.
void DevPanel::BuildFontAtlas(ImGuiIO& io) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    fontAtlas = Texture::FromImage(
        RgbaImage{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)},
        "imgui-font");
    // ImGui hands this pointer back with the draw commands, where Draw casts it to a texture
    // again; fontAtlas must stay alive for that.
    io.Fonts->SetTexID(static_cast<ImTextureID>(fontAtlas.get()));
}

void DevPanel::Draw(RenderBackend& backend) {
    // Without a new Update there is nothing to render, so a second call in the same frame draws
    // nothing.
    if (!shown || !frameStarted) return;
    ImGui::SetCurrentContext(context);
    ImGui::Render();
    frameStarted = false;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        vertices.clear();
        for (const ImDrawVert& v : list->VtxBuffer) {
            const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            vertices.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, {c.x, c.y, c.z, c.w}});
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) continue;
            const ImVec4 clip = cmd.ClipRect;
            // ImGui gives two corners, the backend takes a corner and a size: (10, 20, 110, 70)
            // becomes 100 wide and 50 high.
            backend.SetClip({static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.z - clip.x),
                             static_cast<int>(clip.w - clip.y)});
            indices.clear();
            for (unsigned i = 0; i < cmd.ElemCount; ++i) {
                // Indices count from the command's own vertex offset, while the whole list's
                // vertices are passed, so the offset is added.
                indices.push_back(static_cast<int>(list->IdxBuffer[cmd.IdxOffset + i] + cmd.VtxOffset));
            }
            backend.DrawTriangles(static_cast<const Texture*>(cmd.GetTexID()), vertices, indices);
        }
    }
    // Drops the last command's clip so it does not cut later drawing.
    backend.SetClip({});
}

}  // namespace engine
