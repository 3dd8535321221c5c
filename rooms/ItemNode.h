#pragma once

#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/util/Event.h"

// An item spot of a room. The room gives every spot its id (its position among the room's spots)
// when it loads; the spot shows its item when the player owns it and hides otherwise. A newly
// found item pops in: the camera flies to the spot, and on arrival the item appears with a puff.
class ItemNode : public engine::Component {
public:
    // A new item popped in at this spot.
    static inline engine::Event<ItemNode*> OnItemSpawned;
    // A new item waits for the camera to fly to its spot. The camera that flies takes the call to
    // make on arrival (leaves it empty); one left to the spot pops the item in at once.
    static inline engine::Event<engine::SceneObject&, std::function<void()>&> OnCameraCalled;

    void Fields(engine::FieldBinder& f) override;

    // At room load, once LocalID is set: shows the item when the player owns it in `room`.
    void InitItem(int room);
    // After the reveal unlocked the item: a spot already on show is left alone.
    void UpdateItemNode();
    // The developer tools' show and clear of every spot's picture.
    void ShowItem(int RoomID);
    void HideItem();

    engine::Ref<engine::SpriteRenderer> lRenderer;
    int LocalID = 0;
    // The renderer stays as the template has it; only the spot object is shown and hidden.
    bool MainDisabled = false;

private:
    void Hide();
    void SetPicture(int room);
    // When the camera has arrived.
    void TriggerEnable();
    engine::Sequence ShowFullItemsPopUp(int roomID);
};
