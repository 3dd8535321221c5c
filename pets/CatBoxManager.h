#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class RoomObject;
class SceneCatBox;

// Puts the pet box in the loaded room and shows it while the room has pets to give: once the
// tutorials are over, outside the first room, while the room's roster and the older line both
// lack a pet. Judged at every room load and a few seconds after the game starts.
class CatBoxManager : public engine::Component {
public:
    static constexpr float kFirstCheckSeconds = 3;

    static inline engine::Ref<CatBoxManager> instance;
    engine::Ref<SceneCatBox> catbox;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Before the tutorials are over the box stays as it is.
    void CheckBoxStatus(RoomObject* LoadedRoom);
    void RoomsUnloaded(int room);

private:
    engine::Sequence FirstCheck();
};
