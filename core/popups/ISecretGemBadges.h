#pragma once

#include <string>

// The room selector's secret-gem badges, for the code field that pays a room's secret gem: the
// field lives beside the rooms, the selector above them.
class ISecretGemBadges {
public:
    virtual ~ISecretGemBadges() = default;
    // "SecretGems_R<room>_S<gem>": 1 once that gem of the room was paid.
    static std::string SecretGemKey(int room, int gem) {
        return "SecretGems_R" + std::to_string(room) + "_S" + std::to_string(gem);
    }
    // Turns to the room's page, redraws its badges and plays the badge of the gem just paid.
    virtual void NewSecretGemBFD(int page, int gem) = 0;
};
