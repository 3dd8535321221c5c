/*
 * Offers a rewarded video on a tap, unless the slot is missing or locked, and lets the slot call
 * its pet back when the video's callback arrives.
 */
#include "rooms/strip/AdBellUI.h"

#include "core/ads/RewardedVideos.h"
#include "engine/assets/FieldBinder.h"
#include "rooms/strip/UISlot.h"

void AdBellUI::Fields(engine::FieldBinder& f) { f("slotParent", slotParent); }

void AdBellUI::OnTap() {
    if (!slotParent || slotParent->locked) return;
    // The callback may come after this bell is gone, so it tests the captured reference before
    // using it.
    RewardedVideos::ShowRewardedVideo(e_TypeOfReward::getCatBack, [bell = self<AdBellUI>()] {
        if (bell) bell->VideoRewardSuccess();
    });
}

void AdBellUI::VideoRewardSuccess() {
    if (slotParent) slotParent->BellCalledByAd();
}
