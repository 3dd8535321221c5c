#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pets/GameWithVisitors.h"

// The game scene for a player past the tutorials, with the gem payments recorded as steps too.
class GameWithAds : public GameWithVisitors {
protected:
    void Start(int trips) {
        GameWithVisitors::Start(trips);
        gems = Inventory::GemCountChanged.Connect([this](int total) { gemSteps.push_back(total - std::exchange(lastGems, total)); });
        lastGems = Inventory::GetGemCount();
    }
    // The wallet holds exactly these, and no step is recorded yet.
    void Reset(int coinsHeld, int gemsHeld) {
        Inventory::AddCoins(coinsHeld - Inventory::GetCoinCount());
        Inventory::AddGem(gemsHeld - Inventory::GetGemCount());
        coinPayments.clear();
        gemSteps.clear();
    }
    bool Played(const std::string& clip) {
        for (const auto& entry : game.audio().journal()) {
            if (entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play && entry.clip.find(clip) != std::string::npos)
                return true;
        }
        return false;
    }

    std::vector<int> gemSteps;
    engine::Connection gems;
    int lastGems = 0;
};
