#include "progression/RoomSelectorUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Log.h"

std::string RoomSelectorUI::SecretGemKey(int room, int gem) {
    return "SecretGems_R" + std::to_string(room) + "_S" + std::to_string(gem);
}

void RoomSelectorUI::Fields(engine::FieldBinder& f) {
    f("ComingSoonSprite", ComingSoonSprite);
    f("rooms", rooms);
}

void RoomSelectorUI::OnEnable() { ShowPage(currentPage); }

void RoomSelectorUI::ShowPage(int page) {
    if (page < 0 || page >= static_cast<int>(rooms.size())) {
        if (!rooms.empty()) engine::Log::Warning("RoomSelectorUI: there is no page " + std::to_string(page) + ".");
        return;
    }
    currentPage = page;
    for (int i = 0; i < static_cast<int>(rooms.size()); ++i) {
        if (rooms[i].page) rooms[i].page->SetActive(i == page);
    }
    DrawSecretGems(page);
}

void RoomSelectorUI::DrawSecretGems(int room) {
    if (room < 0 || room >= static_cast<int>(rooms.size())) return;
    const engine::PrefStore& store = engine::Prefs();
    const auto& gems = rooms[room].gems;
    for (int i = 0; i < static_cast<int>(gems.size()); ++i) {
        const std::string key = SecretGemKey(room, i);
        const int paid = store.GetInt(key);
        if (paid != 0 && paid != 1) engine::Log::Warning("RoomSelectorUI: " + key + " is neither 0 nor 1; the gem shows unpaid.");
        if (gems[i].badge) gems[i].badge->SetActive(true);
        if (gems[i].lit) gems[i].lit->SetActive(paid == 1);
    }
}

void RoomSelectorUI::NewSecretGemBFD(int page, int gem) {
    ShowPage(page);
    if (page < 0 || page >= static_cast<int>(rooms.size()) || gem < 0 ||
        gem >= static_cast<int>(rooms[page].gems.size())) {
        engine::Log::Warning("RoomSelectorUI: room " + std::to_string(page) + " shows no secret gem " + std::to_string(gem) + ".");
        return;
    }
    // Lit afresh, so the picture's own show-up animation plays.
    if (const auto& lit = rooms[page].gems[gem].lit) {
        lit->SetActive(false);
        lit->SetActive(true);
    }
}
