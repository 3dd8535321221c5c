#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

namespace engine {
class SceneObject;
}

// Buttons hide and show objects through it, and the back key hides its own object of choice.
class HideShowGO : public engine::Component {
public:
    // Asked for by the button that opens the maker's promotion banners; the promotion service,
    // which lives above the widgets, answers it.
    static inline engine::Event<> CrossPromoAsked;

    engine::Ref<engine::SceneObject> goToHideOnEscape;

    void HideGO(engine::SceneObject* target);
    void ShowGO(engine::SceneObject* target);
    void HideGo();
    void ShowGO();
    void ShowCrossPromo();

    void Fields(engine::FieldBinder& f) override;
    void Update() override;
};
