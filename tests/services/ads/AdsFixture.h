#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/effects/ParticleManager.h"
#include "core/wallet/Inventory.h"
#include "engine/platform/ScriptedAdNetwork.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/util/Services.h"
#include "services/ads/OrvoAds.h"
#include "support/Harness.h"

// The ads gateway with its offerwall panel, over a scripted network polled every frame, and the
// reward icons (with no HUD to fly to, they pay at once).
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Services::Install<engine::IAdNetwork>(network);
        poll = game.world().stages.input.Connect([this] { network->Update(0); });
        game.Create("Icons")->AddComponent<ParticleManager>();
        StartAds();
        gems = Inventory::GemCountChanged.Connect([this](int balance) { gemBalances.push_back(balance); });
        coins = Inventory::CoinCountChanged.Connect([this](int balance) { coinBalances.push_back(balance); });
    }
    // The ads object as a start of the game makes it (a second call: a later start in the same run).
    void StartAds() {
        if (adsObject) engine::Destroy(adsObject);
        game.Step();
        adsObject = game.Create("Ads");
        panel = game.Create("OfferwallSuccess", adsObject);
        panel->SetActive(false);
        ads = adsObject->AddComponent<OrvoAds>();
        ads->offerwallSucces = panel->ref();
        game.Step();
    }
    void Script(std::vector<engine::AdEventKind> kinds) {
        std::vector<engine::AdEvent> events;
        for (engine::AdEventKind kind : kinds) events.push_back({.kind = kind});
        network->ScriptNextVideo(events);
    }
    // What each step added to a balance.
    static std::vector<int> Steps(const std::vector<int>& balances, int from) {
        std::vector<int> steps;
        for (int balance : balances) steps.push_back(balance - std::exchange(from, balance));
        return steps;
    }

    test::Harness game;
    std::shared_ptr<engine::ScriptedAdNetwork> network = std::make_shared<engine::ScriptedAdNetwork>();
    engine::Connection poll, gems, coins;
    engine::SceneObject* adsObject = nullptr;
    engine::SceneObject* panel = nullptr;
    OrvoAds* ads = nullptr;
    std::vector<int> gemBalances, coinBalances;
};
