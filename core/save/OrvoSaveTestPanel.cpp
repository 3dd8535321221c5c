/*
 * Draws three buttons that store a fixed float, take a snapshot and restore it.
 */
#include "core/save/OrvoSaveTestPanel.h"

#include <imgui.h>

#include "core/save/OrvoSave.h"
#include "engine/ui/DevPanel.h"

void OrvoSaveTest::OnEnable() {
    if (engine::DevPanel* devPanel = engine::DevPanel::Current()) {
        // The handler holds this, so the connection must end before the component does; OnDisable
        // ends it.
        panel = devPanel->windows.Connect([this] { OnGUI(); });
    }
}

void OrvoSaveTest::OnDisable() { panel.Disconnect(); }

void OrvoSaveTest::OnGUI() {
    ImGui::Begin("OrvoSaveTest");
    if (ImGui::Button("SAVE DATA")) OrvoSave::SetFloat(OrvoSaveNames::FloatKeys::NonsenseFloat, 17.5f);
    if (ImGui::Button("SERIALIZE DATA")) OrvoSave::SerializeCurrentData();
    if (ImGui::Button("LOAD SERIALIZED DATA")) OrvoSave::LoadSerializedData();
    ImGui::End();
}
