#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class DressUnicorn;

// A dressed pet figure in a window: the new-pet card, the pet profile, the wardrobe and the room
// selector each show one pet of one room through it.
class DoggoUI : public engine::Component {
public:
    void Fields(engine::FieldBinder& f) override;

    // Dresses the figure as pet `value` of room `nroomID`. A negative room is the loaded one, a
    // negative pet that room's active pet. A pet or room that does not exist leaves the figure as
    // it was, with a warning.
    void SetDog(int value, int nroomID);

    // The figure; when unset, the one on this object.
    engine::Ref<DressUnicorn> dressOBJ;
    // The pet and room shown last.
    int zarvikID = 0;
    int roomID = 0;
};
