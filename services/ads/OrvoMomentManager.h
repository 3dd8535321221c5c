#pragma once

#include <string>

#include "engine/scene/Component.h"

// The reward-moment hooks; a moment only reaches the log.
class OrvoMomentManager : public engine::Component {
public:
    // Never set: the moments pay nothing.
    static inline int LastRewardQuantity = 0;

    static void CreateMoment(const std::string& momentName);
    void TestMoment();
    static void MomentGiveReward();
    static void AddReward();
    static void OnSaveMomentFinishedEvent(bool state);
    static void OnSavePremiumMomentFinishedEvent(bool state);
};
