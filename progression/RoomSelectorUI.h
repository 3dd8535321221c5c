#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/ISecretGemBadges.h"
#include "engine/assets/FieldBinder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// One secret gem of a room on the selector: the badge, and the lit picture it shows once paid.
struct SecretGemBadge {
    engine::Ref<engine::SceneObject> badge;
    engine::Ref<engine::SceneObject> lit;
    void Fields(engine::FieldBinder& f) {
        f("badge", badge);
        f("lit", lit);
    }
};

// A room's page of the selector and its secret-gem badges.
struct RoomGemPage {
    engine::Ref<engine::SceneObject> page;
    std::vector<SecretGemBadge> gems;
    void Fields(engine::FieldBinder& f) {
        f("page", page);
        f("gems", gems);
    }
};

// The room selector window: one page per room, each showing its secret gems, lit once paid.
class RoomSelectorUI : public engine::Component, public ISecretGemBadges {
public:
    static std::string SecretGemKey(int room, int gem);

    std::vector<RoomGemPage> rooms;
    int currentPage = 0;
    // What the page after the last room shows.
    std::shared_ptr<engine::Sprite> ComingSoonSprite;

    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;

    // Shows only the room's own page.
    void ShowPage(int page);
    // Lights gem i of the room when "SecretGems_R<room>_S<i>" holds 1.
    void DrawSecretGems(int room);
    void NewSecretGemBFD(int page, int gem) override;
};
