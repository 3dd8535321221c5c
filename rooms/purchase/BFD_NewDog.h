#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class DogCard;
class NewDogText;

namespace engine {
class Collider;
}  // namespace engine

// The purchase of one more pet of the loaded room with gems: a random pet the player lacks, a
// short reveal under the new-pet banner, the pet made active when the room's pet is home (else
// placed at its spot), and the new pet's card.
class BFD_NewDog : public engine::Component {
public:
    static constexpr const char* CatalogKey = "DogBFDCatalog";
    static constexpr float kBannerSeconds = 2.5f;
    static constexpr float kShownSeconds = 1.2f;
    static constexpr float kCardDelay = 0.3f;

    void Fields(engine::FieldBinder& f) override;

    // The buy control.
    void BuyDog();

    engine::Ref<NewDogText> newDogBFD;
    engine::Ref<DogCard> dogCard;
    // The draggable background behind the screen; off during the reveal.
    engine::Ref<engine::Collider> dragableBG;

private:
    engine::Sequence BuyNewDog(int value, int room);
    void OpenStore();
};
