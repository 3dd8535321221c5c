#include "rooms/status/DoggoUI.h"

#include <memory>
#include <string>

#include "engine/assets/FieldBinder.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "rooms/CatData.h"
#include "rooms/CatManager.h"
#include "rooms/DressUnicorn.h"
#include "rooms/LoadedRoom.h"
#include "rooms/status/ActiveDogRecord.h"

void DoggoUI::Fields(engine::FieldBinder& f) { f("dressOBJ", dressOBJ); }

void DoggoUI::SetDog(int value, int nroomID) {
    const int room = nroomID < 0 ? LoadedRoom::ID() : nroomID;
    if (room < 0) {
        engine::Log::Warning("DoggoUI: no room is loaded, so there is no pet to show");
        return;
    }
    // The room has to be settled first, because the active pet is stored per room. Read answers
    // with a valid id, so the check below matters for an id passed by the caller.
    const int pet = value < 0 ? ActiveDogRecord::Read(room) : value;
    if (!ActiveDogRecord::IsDogID(pet)) {
        engine::Log::Warning("DoggoUI: there is no pet " + std::to_string(pet) + " in room " + std::to_string(room));
        return;
    }
    if (!dressOBJ) dressOBJ = engine::RefTo(object().GetComponent<DressUnicorn>());
    if (!dressOBJ) {
        engine::Log::Warning("DoggoUI on \"" + object().name() + "\" has no pet figure to dress");
        return;
    }
    const std::shared_ptr<CatData> data = CatManager::GetCat(pet, room);
    if (!data) return;  // the roster has said why
    // Set only once the data is found, so the ids keep matching the pet on the figure.
    roomID = room;
    zarvikID = pet;
    dressOBJ->FillData(*data, pet, room);
}
