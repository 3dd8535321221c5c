#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>

#include "core/save/FreshStore.h"
#include "core/save/OrvoSave.h"
#include "core/save/OrvoSaveTestPanel.h"
#include "engine/platform/Input.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/DevPanel.h"
#include "support/TestWorld.h"

namespace {

// The save panel shown in the developer panel, clicked through the panel's own input path.
class SavePanel : public test::FreshStore {
protected:
    void SetUp() override {
        FreshStore::SetUp();
        engine::Input::Reset();
        devPanel.SetVisible(true);
        tw.Create("SaveTest")->AddComponent<OrvoSaveTest>();
        Frame(ImVec2(0, 0), engine::PointerPhase::Move);  // the panel's window exists from here on
    }
    void TearDown() override {
        engine::Input::Reset();
        FreshStore::TearDown();
    }

    // Presses and releases the button-th button (from 0) of the panel's window.
    void Click(int button) {
        const ImGuiWindow* window = ImGui::FindWindowByName("OrvoSaveTest");
        ASSERT_NE(window, nullptr);
        const float step = ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.y;
        const ImVec2 centre(
            window->DC.CursorStartPos.x + 10,
            window->DC.CursorStartPos.y + static_cast<float>(button) * step + ImGui::GetFrameHeight() / 2);
        Frame(centre, engine::PointerPhase::Move);
        Frame(centre, engine::PointerPhase::Down);
        Frame(centre, engine::PointerPhase::Up);
    }

    test::TestWorld tw;
    engine::Renderer renderer{tw.world, std::make_unique<engine::NullBackend>(540, 960)};
    engine::DevPanel devPanel{renderer};

private:
    // One frame of the panel with the pointer at a point of ImGui's screen (origin top left).
    void Frame(ImVec2 at, engine::PointerPhase phase) {
        const float y = static_cast<float>(engine::Screen::height()) - at.y;
        engine::Input::InjectPointer(phase, {at.x, y});
        engine::Input::BeginFrame();
        devPanel.Update();
    }
};

TEST_F(SavePanel, SaveDataStoresTheNonsenseFloat) {
    Click(0);
    EXPECT_EQ(store->GetFloat("NonsenseFloat"), 17.5f);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"NonsenseFloat"});
}

TEST_F(SavePanel, SerializeThenLoadRestoresTheSnapshot) {
    store->SetInt("gold", 120);
    Click(1);
    store->SetInt("gold", 3);
    Click(2);
    EXPECT_EQ(store->GetInt("gold"), 120);
}

TEST_F(SavePanel, LoadBeforeAnySnapshotWritesNothing) {
    ASSERT_FALSE(OrvoSave::rawData());
    Click(2);
    EXPECT_EQ(OrvoSave::rawData(), OrvoSaveRaw{});  // the button was pressed
    EXPECT_TRUE(store->Keys().empty());
}

}  // namespace
