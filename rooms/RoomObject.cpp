/*
 * Gathers the item and pet spots of a room, numbers them by position and passes later updates to
 * them by that number. LoadRoom takes both lists before anything is initialised; UpdateItem,
 * UpdateDog and DogSpot then look ids up in the same cached lists, which keeps the numbers stable
 * when spots are hidden. Unloading destroys the room's object, and OnDestroy reports the loss to
 * LoadedRoom.
 */
#include "rooms/RoomObject.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "rooms/LoadedRoom.h"

namespace {

// Active spots below a group, depth first; a room without the group has none.
template <class Spot>
std::vector<engine::Ref<Spot>> SpotsUnder(const engine::Ref<engine::SceneObject>& group) {
    std::vector<engine::Ref<Spot>> spots;
    if (!group) return spots;
    for (Spot* spot : group->GetComponentsInChildren<Spot>()) spots.push_back(engine::RefTo(spot));
    return spots;
}

}  // namespace

void RoomObject::Fields(engine::FieldBinder& f) {
    f("data", data);
    f("UniqueId", UniqueId);
    f("ItemNode", ItemNode);
    f("DogNode", DogNode);
    f("RozIzaNode", RozIzaNode);
    f("CatBoxNode", CatBoxNode);
    f("SafeNodes", SafeNodes);
    f("SpecialItems", SpecialItems);
    f("logo", logo);
}

const std::vector<engine::Ref<ItemNode>>& RoomObject::roomItemNodes() {
    // A flag marks the list as taken, because an empty list is a valid result and would otherwise
    // be searched for again on each call.
    if (!itemNodesTaken) {
        // The member ItemNode hides the type of that name, hence the leading colons.
        _roomItemNodes = SpotsUnder<::ItemNode>(ItemNode);
        itemNodesTaken = true;
    }
    return _roomItemNodes;
}

const std::vector<engine::Ref<DogNode>>& RoomObject::roomDogNodes() {
    if (!dogNodesTaken) {
        _roomDogNodes = SpotsUnder<::DogNode>(DogNode);
        dogNodesTaken = true;
    }
    return _roomDogNodes;
}

void RoomObject::LoadRoom() {
    // Both lists are taken before any spot initialises (and may hide itself).
    const auto& items = roomItemNodes();
    const auto& dogs = roomDogNodes();
    // The items are the data's room's, which is this room when it has no data.
    const int itemRoom = data ? data->RoomID : UniqueId;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A spot that is gone is skipped but keeps its position, so the ones after it keep their
        // numbers.
        if (!items[i]) continue;
        items[i]->LocalID = static_cast<int>(i);
        items[i]->InitItem(itemRoom);
    }
    for (std::size_t i = 0; i < dogs.size(); ++i) {
        if (!dogs[i]) continue;
        dogs[i]->LocalID = static_cast<int>(i);
        // Pets go by the room's own UniqueId, even where the items take their room from the data.
        dogs[i]->InitItem(UniqueId);
    }
}

void RoomObject::UnloadRoom() { engine::Destroy(&object()); }

void RoomObject::UpdateItem(int ID) {
    const auto& items = roomItemNodes();
    // An id outside the list is ignored without a log line, as is a spot that no longer exists.
    if (ID < 0 || ID >= static_cast<int>(items.size())) return;
    if (auto& spot = items[static_cast<std::size_t>(ID)]) spot->UpdateItemNode();
}

void RoomObject::UpdateDog(int ID) {
    const auto& dogs = roomDogNodes();
    if (ID < 0 || ID >= static_cast<int>(dogs.size())) return;
    if (auto& spot = dogs[static_cast<std::size_t>(ID)]) spot->UpdateDogNode(UniqueId);
}

engine::SceneObject* RoomObject::DogSpot(int ID) {
    const auto& dogs = roomDogNodes();
    if (ID < 0 || ID >= static_cast<int>(dogs.size()) || !dogs[static_cast<std::size_t>(ID)]) return nullptr;
    engine::SceneObject& spot = dogs[static_cast<std::size_t>(ID)]->object();
    return spot.activeSelf() ? &spot : nullptr;
}

engine::Ref<engine::SceneObject> RoomObject::GetRandomSafeNode() {
    if (SafeNodes.empty()) {
        engine::Log::Warning("Room " + std::to_string(UniqueId) + " has no safe nodes to drop coins at");
        return {};
    }
    return SafeNodes[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(SafeNodes.size())))];
}

engine::Ref<SpecialRoomItem> RoomObject::GetSpecialItem(int index) {
    if (index < 0 || index >= static_cast<int>(SpecialItems.size())) {
        engine::Log::Error("Missing index at special items in room object: " + std::to_string(UniqueId));
        return {};
    }
    return SpecialItems[static_cast<std::size_t>(index)];
}

engine::Sequence RoomObject::UnloadAssetsAfterFrame() {
    // The old room's objects still hold their assets until the frame ends, so freeing before this
    // wait would miss them.
    co_await engine::EndOfFrame();
    engine::Resources::UnloadUnused();
}

void RoomObject::OnDestroy() {
    engine::Log::Info("DELETED ROOM!");
    LoadedRoom::Lost();
}
