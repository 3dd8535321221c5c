#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/store/DateTime.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/util/Event.h"

namespace engine {
class SceneObject;
}

// The golden pet: from the sixteenth trip on it shows at a random spot of the room, at most once
// every 12 hours from the first tap on the last one. That tap starts a 7-second rush in which
// every tap throws one coin to the counter, up to 150 coins an appearance.
class GoldenCat : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int TripsNeeded = 16;
    static constexpr int Coins = 150;
    static constexpr double HoursBetween = 12;
    static constexpr float SafeRange = 1.8f;

    // Seconds since the scene was loaded.
    float TapTimeFinish = 0;
    float GoldenCatDuration = 7;
    int RewardCount = Coins;
    engine::Ref<engine::SceneObject> SceneCatObject;
    std::string GoldenCatKey = "NEXTGOLDENCAT";
    bool OnRush = false;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    void CheckGoldenCatSpawn();
    void EnableCat();
    void GiveReward();
    static void GiveSingleReward();
    void RoomUnloadedDisable(int room);
    void DisableCat();
    void ScheduleNextGoldenCat();
    // Earliest time of the next appearance; never later than 12 hours from now.
    engine::DateTime NextAppearance() const;

private:
    bool Shown() const;

    engine::Connection roomLoaded;
    engine::Connection roomUnloaded;
};
