#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Sequence.h"
#include "rooms/DogNode.h"
#include "rooms/ItemNode.h"
#include "rooms/RoomData.h"
#include "rooms/SpecialRoomItem.h"

// The root of a loaded room: its data, the groups its item and pet spots lie under, and the fixed
// points other features use. It does nothing by itself when created: the registry numbers its
// spots when it loads the room.
class RoomObject : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;
    void OnDestroy() override;

    // Numbers and initialises the item spots, then the pet spots.
    void LoadRoom();
    void UnloadRoom();
    void UpdateItem(int ID);
    void UpdateDog(int ID);
    // The spot where pet ID stands; none while no pet stands there.
    engine::SceneObject* DogSpot(int ID);
    // None, with a warning, in a room without safe nodes.
    engine::Ref<engine::SceneObject> GetRandomSafeNode();
    engine::Ref<SpecialRoomItem> GetSpecialItem(int index);

    // Frees the assets the room left behind once its objects are really gone.
    engine::Sequence UnloadAssetsAfterFrame();

    std::shared_ptr<RoomData> data;
    int UniqueId = 0;
    engine::Ref<engine::SceneObject> ItemNode;
    engine::Ref<engine::SceneObject> DogNode;
    engine::Ref<engine::SceneObject> RozIzaNode;
    engine::Ref<engine::SceneObject> CatBoxNode;
    std::vector<engine::Ref<engine::SceneObject>> SafeNodes;
    std::vector<engine::Ref<SpecialRoomItem>> SpecialItems;
    // Shown only while a picture of the whole room is taken.
    engine::Ref<engine::SceneObject> logo;

private:
    // Spot ids are positions here, so the lists are taken once, while every spot is still active.
    const std::vector<engine::Ref<::ItemNode>>& roomItemNodes();
    const std::vector<engine::Ref<::DogNode>>& roomDogNodes();

    std::vector<engine::Ref<::ItemNode>> _roomItemNodes;
    std::vector<engine::Ref<::DogNode>> _roomDogNodes;
    bool itemNodesTaken = false;
    bool dogNodesTaken = false;
};
