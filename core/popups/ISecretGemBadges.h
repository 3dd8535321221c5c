#pragma once

// The room selector's secret-gem badges, for the code field that pays a room's secret gem: the
// field lives beside the rooms, the selector above them.
class ISecretGemBadges {
public:
    virtual ~ISecretGemBadges() = default;
    // Turns to the room's page, redraws its badges and plays the badge of the gem just paid.
    virtual void NewSecretGemBFD(int page, int gem) = 0;
};
