/*
 * Keeps ownership as one paired integer per pet and room in the save; storing an owned pet again
 * just writes 1 again.
 */
#include "rooms/status/PetOwnership.h"

#include "core/save/OrvoSave.h"

bool PetOwnership::IsOwned(int pet, int room) {
    return OrvoSave::GetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, pet, room) != 0;
}

void PetOwnership::Store(int pet, int room) { OrvoSave::SetPairedIntValue(OrvoSaveNames::MixedKeys::DogRoom, pet, room, 1); }
