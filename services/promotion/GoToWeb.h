#pragma once

#include <string>

#include "core/wallet/eCurrencyType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

// A control that opens a web page or store link and may pay a reward, once per `rewardPref`,
// when the player comes back to the game after opening it.
class GoToWeb : public engine::Component {
public:
    std::string webpage;
    bool hasReward = false;
    std::string rewardPref = "RewardPref";
    int totalReward = 0;
    eCurrencyType type = eCurrencyType::coin;
    // A reward badge, hidden once paid.
    engine::Ref<engine::SceneObject> toHide;
    bool clicked = false;

    void Fields(engine::FieldBinder& f) override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void OpenWebPage();
    void SetWebLink(const std::string& value) { webpage = value; }
    void GiveReward();
    void GiveCoins(int value);
    void GiveGems(int value);
};
