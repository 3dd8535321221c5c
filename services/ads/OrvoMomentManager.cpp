/*
 * Writes reward moments to the log, without the name passed to CreateMoment. AddReward alone
 * touches the wallet: it adds LastRewardQuantity gems, which starts at 0, and plays its coin sound
 * whatever the amount.
 */
#include "services/ads/OrvoMomentManager.h"

#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/util/Log.h"

void OrvoMomentManager::CreateMoment(const std::string&) { engine::Log::Info("OrvoMomentManager: moment created"); }

void OrvoMomentManager::TestMoment() { CreateMoment("daily_reward"); }

void OrvoMomentManager::MomentGiveReward() { engine::Log::Info("OrvoMomentManager: a moment gives its reward"); }

void OrvoMomentManager::AddReward() {
    Inventory::AddGem(LastRewardQuantity);
    SoundManager::Play(eSoundClips::Coin_1);
}

void OrvoMomentManager::OnSaveMomentFinishedEvent(bool) {}

void OrvoMomentManager::OnSavePremiumMomentFinishedEvent(bool) {
    engine::Log::Info("OrvoMomentManager: a premium moment finished");
}
