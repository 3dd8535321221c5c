#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/promotion/NetState.h"

// Claims promo codes on the maker's server: posts the device's id and the code's slug, and hands
// the outcome to NetState. Each claim is independent; one whose component is gone ends silently.
class OrvoNetActions : public engine::Component {
public:
    // The first one created.
    static inline engine::Ref<OrvoNetActions> instance;

    void Awake() override;

    // The claim's number, which its outcome carries; nothing (0) for an empty code.
    NetState::ClaimId CallPromoCode(const std::string& promoCode);
    // An empty uuid stands for the device's own id.
    NetState::ClaimId CallPromoCodeRutine(const std::string& key, std::string uuid);

private:
    static inline NetState::ClaimId lastClaim = 0;
};
