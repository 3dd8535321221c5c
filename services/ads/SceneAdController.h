#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"

class AnimalEvent_AdCat;

// Brings the ad angel into the loaded room: from the start and every 30 s it shows the angel when
// the tutorial is done, twelve trips are behind the player, the angel's three hours are over and
// the network has a video; it hides it when there is none, or when the room is unloaded.
class SceneAdController : public engine::Component {
public:
    static constexpr int TripsBeforeAngel = 12;
    static constexpr float CheckEverySeconds = 30;

    engine::Ref<AnimalEvent_AdCat> AdAngel;
    // The game time of the next check.
    float lastTimeCheck = 0;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void FixedUpdate() override;

    void CheckAngel();
    void RoomUnloaded(int room);
};
