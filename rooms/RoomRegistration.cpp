#include "rooms/RoomRegistration.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "rooms/DogNode.h"
#include "rooms/Doggo.h"
#include "rooms/ItemNode.h"
#include "rooms/RoomData.h"
#include "rooms/RoomObject.h"
#include "rooms/SpecialRoomItem.h"

void RegisterRoomComponents() {
    engine::ComponentRegistry::Register<RoomObject>("RoomObject");
    engine::ComponentRegistry::Register<ItemNode>("ItemNode");
    engine::ComponentRegistry::Register<DogNode>("DogNode");
    engine::ComponentRegistry::Register<SpecialRoomItem>("SpecialRoomItem");
    engine::ComponentRegistry::Register<Doggo>("Doggo");
    engine::DataAssetRegistry::Register<RoomData>("RoomData");
}
