/*
 * Hands an ad event, kept as a plain value until its turn, to the one signal that stands for its
 * kind.
 */
#include "engine/platform/IAdNetwork.h"

namespace engine {

// Each signal gets only the field its kind uses: text for a reward's placement or an error,
// available for the two availability kinds, credits for credited offers. There is no default case,
// so a new kind raises nothing until it gets a case here.
void IAdNetwork::Raise(const AdEvent& event) {
    switch (event.kind) {
        case AdEventKind::VideoAvailabilityChanged: RewardedVideoAvailabilityChanged(event.available); break;
        case AdEventKind::VideoOpened: RewardedVideoOpened(); break;
        case AdEventKind::VideoStarted: RewardedVideoStarted(); break;
        case AdEventKind::VideoRewarded: RewardedVideoRewarded(event.text); break;
        case AdEventKind::VideoEnded: RewardedVideoEnded(); break;
        case AdEventKind::VideoClosed: RewardedVideoClosed(); break;
        case AdEventKind::VideoShowFailed: RewardedVideoShowFailed(event.text); break;
        case AdEventKind::OfferwallAvailable: OfferwallAvailable(event.available); break;
        case AdEventKind::OfferwallOpened: OfferwallOpened(); break;
        case AdEventKind::OfferwallClosed: OfferwallClosed(); break;
        case AdEventKind::OfferwallShowFailed: OfferwallShowFailed(event.text); break;
        case AdEventKind::OfferwallCredited: OfferwallCredited(event.credits); break;
        case AdEventKind::OfferwallCreditsFailed: GetOfferwallCreditsFailed(event.text); break;
    }
}

}  // namespace engine
