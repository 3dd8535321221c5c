#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PlatformServices.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/save/OrvoSave.h"
#include "core/save/TutorialFlags.h"
#include "core/wallet/Inventory.h"
#include "engine/platform/ScriptedAdNetwork.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/DateTime.h"
#include "engine/ui/EventSystem.h"
#include "engine/util/Services.h"
#include "rooms/LoadedRoom.h"
#include "rooms/RoomController.h"
#include "support/Harness.h"

// The game scene headless for a player past the tutorials, with a scripted ad network, and the
// coin payments counted one by one as they reach the wallet.
class GameWithVisitors : public ::testing::Test {
protected:
    GameWithVisitors() {
        engine::Services::Install<engine::IAdNetwork>(ads);
        polling = app::PollPlatformServices(game.world());  // the ad network answers as in the program
    }

    // Loads the game scene in room 0 after `trips` trips, at the trusted time `at`.
    void Start(int trips, engine::DateTime at = test::Harness::StartTime()) {
        TutorialFlags::FinishTutorial();
        TutorialFlags::FinishSecondTutorial();
        TutorialFlags::FinishThirdTutorial();
        OrvoSave::SetInt(OrvoSaveNames::IntKeys::TravelTimes, trips);
        game.trustedClock().Set(at);
        game.LoadGameScene(0);
        game.Step(2);
        ASSERT_EQ(LoadedRoom::ID(), 0);
        coins = Inventory::CoinCountChanged.Connect([this](int total) {
            coinPayments.push_back(total - lastCoins);
            lastCoins = total;
        });
        lastCoins = Inventory::GetCoinCount();
    }

    engine::SceneObject* Find(const std::string& path) {
        engine::SceneObject* found = game.world().scenes().ActiveScene()->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }
    // A finger's tap on what the object shows.
    bool Tap(const std::string& path) {
        engine::SceneObject* target = Find(path);
        const bool hit = target && engine::EventSystem::Tap(*target);
        game.Step();
        return hit;
    }
    void LoadRoom(int room) {
        RoomController::LoadRoom(room);
        game.Step();
    }
    engine::DateTime Now() { return game.trustedClock().Now(); }
    static engine::DateTime Local(int year, int month, int day, int hour, int minute) {
        return engine::DateTime::FromLocal({.year = year, .month = month, .day = day, .hour = hour, .minute = minute});
    }
    int CoinsPaid() const {
        int sum = 0;
        for (int paid : coinPayments) sum += paid;
        return sum;
    }
    bool Warned(const std::string& part) const {
        for (const auto& line : game.log().Lines()) {
            if (line.level == engine::LogLevel::Warning && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    test::Harness game;
    std::shared_ptr<engine::ScriptedAdNetwork> ads = std::make_shared<engine::ScriptedAdNetwork>();
    std::vector<int> coinPayments;

private:
    std::vector<engine::Connection> polling;
    engine::Connection coins;
    int lastCoins = 0;
};
