#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "services/promotion/NetState.h"
#include "services/promotion/SecretPassword.h"

class Shaker;

namespace engine {
class InputField;
}

// The code field: a typed text is, in this order, a secret room word, a developer code (from the
// settings) or a promo code claimed on the maker's server. It pays the claims it sent itself and
// shows the server's reply as plain text, or a short failure text with a shake.
class OrvoNetInputField : public engine::Component {
public:
    static constexpr const char* OwnGame = "Mirthhoofs";
    static constexpr const char* CheaterText = "Cheater cheater!";
    static constexpr const char* WrongGameText = "Wrong game!";
    static constexpr const char* FailedText = "u.u";
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStep = 0.03f;
    static constexpr int kMaxIconsPerBundle = 10;

    std::vector<SecretPassword> secretKeys;
    engine::Ref<Shaker> Shake;

    void Fields(engine::FieldBinder& f) override;
    void Awake() override;
    void OnEnable() override;

    engine::InputField* inputField();
    void CallPromoCode();
    bool IsGameSecret();
    bool IsCheat();
    void OnRewardSuccess(const Reward& reward);
    void OnRewardFailed(const std::string& data);
    engine::Sequence ShakeRoutine();

private:
    void ShowText(const std::string& text);
    void StartShake();
    void FlyIcons(int count, int sprite, int target);

    engine::Ref<engine::InputField> _inputField;
    std::set<NetState::ClaimId> claims;  // sent by this field, not yet answered
};
