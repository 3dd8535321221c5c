#pragma once

#include <string>
#include <vector>

#include "engine/assets/FieldBinder.h"

// A secret room word, set in the scene: once the room and all `itemIDs` of it are owned, typing
// it pays the room's secret gem `secretID`, once.
struct SecretPassword {
    std::string secret;
    int roomID = 0;
    int secretID = 0;
    std::vector<int> itemIDs;
    // Shown in the field once the gem is paid.
    std::string answer;

    void Fields(engine::FieldBinder& f) {
        f("secret", secret);
        f("roomID", roomID);
        f("secretID", secretID);
        f("itemIDs", itemIDs);
        f("answer", answer);
    }
};
