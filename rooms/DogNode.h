#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

// A pet spot of a room, where an owned pet other than the active one stands in its standing
// picture. The room gives every spot its id (its position among the room's spots) when it loads.
class DogNode : public engine::Component, public engine::IPointerClickHandler {
public:
    // A player tapped the pet standing here; the name tag shows its name at the spot.
    static inline engine::Event<DogNode&> Tapped;

    void Fields(engine::FieldBinder& f) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // At room load, once LocalID is set: shows the spot iff its pet is owned in `room` and is not
    // the room's active pet.
    void InitItem(int room);
    // After the active pet changed: hides the spot of a pet not owned or now active, shows one
    // that is owned and no longer active.
    void UpdateDogNode(int room);

    int LocalID = 0;
    // The standing picture; when unset, the one on this object.
    engine::Ref<engine::SpriteRenderer> lRenderer;

private:
    bool Stands(int room) const;
    void Show(int room);
};
