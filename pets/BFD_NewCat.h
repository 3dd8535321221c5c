#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/util/Event.h"
#include "engine/util/Math.h"

class BFD_Audio;
class BFDKitty;
class PopUpManager;

namespace engine {
class Animator;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace engine

// The pet box's reveal: shows the price of one more pet of the older line, takes it in gems when
// the player accepts (nothing when a free box sent the player here), and opens on the new pet,
// which takes a place in the room. Without the gems the store opens; with the whole line owned the
// buy control is off.
class BFD_NewCat : public engine::Component {
public:
    // Where the buy control stands: alone for a free pet, beside the not-now control otherwise.
    static constexpr engine::Vec2 kBuyAlone{0, -300};
    static constexpr engine::Vec2 kBuyBeside{110, -300};
    // A second free purchase this soon after one is a paid one.
    static constexpr float kFreeRepeatSeconds = 2;

    // The next purchase is free; a free box sets it before it opens the reveal.
    static inline bool isFree = false;
    // The reveal closed, with the last pet it gave.
    static inline engine::Event<int> OnClose;

    BFD_NewCat();
    void Fields(engine::FieldBinder& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The buy control.
    void CallCatPurchase();
    // The close and not-now controls.
    void DisableBFD();

    int Price() const;

    engine::Ref<engine::CanvasGroup> ShareButton;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<BFDKitty> kitty;
    engine::Ref<engine::Label> NewCatLabel;
    engine::Ref<engine::Label> PriceLabel;
    engine::Ref<engine::CanvasGroup> NotNowButton;
    engine::Ref<engine::RectTransform> OkButton;
    engine::Ref<BFD_Audio> bfdAudioPre;
    engine::Ref<BFD_Audio> bfdAudioOn;
    // The scene's pop-up manager when unset.
    engine::Ref<PopUpManager> popMngr;

    int PurchasedCatID = 0;
    bool CatPurchased = false;
    float PurchaseDelay = 0;

private:
    void ShowPrice();
    // Pays (unless free), unlocks a pet and gives it a place in the room, all kept together; -1
    // when nothing was given.
    int TakePet(bool free);
};
