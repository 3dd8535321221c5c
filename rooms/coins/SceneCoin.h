#pragma once

#include <vector>

#include "core/sound/eSoundClips.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

// One coin lying in the room. A tap takes it at once and sends a coin icon to the HUD; its value
// is paid when the icon lands, and the coin goes back to its pool then.
class SceneCoin : public engine::Component, public engine::IPointerClickHandler {
public:
    // The tapped coin's position.
    using PoopedEvent = engine::Event<engine::Vec2>;

    // Set by the pool on every spawn.
    int Value = 1;
    engine::Ref<engine::SpriteRenderer> Renderer;
    // One of them, drawn at random, sounds on a tap.
    std::vector<eSoundClips> RandomClips;
    PoopedEvent poopTapped;
    // The coin was paid; its pool takes it back.
    engine::Event<SceneCoin&> Landed;

    void OnTap();

    void OnPointerClick(engine::PointerEventData&) override { OnTap(); }
    void Fields(engine::FieldBinder& f) override;
    // A coin shown again may face the other way.
    void OnEnable() override;

private:
    void GiveReward();
};
