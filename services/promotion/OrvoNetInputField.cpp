/*
 * Takes the text typed in the code field through three readings: secret room word, developer code,
 * then a claim on the server. CallPromoCode stops at the first check that returns true, and
 * remembers the number of a claim it sends. The listeners set up in Awake take that number out
 * again when the outcome arrives, and only then pay the reward or show the failure. Payment goes
 * to the Inventory; the flying icons are only for show.
 */
#include "services/promotion/OrvoNetInputField.h"

#include <algorithm>

#include "core/effects/ParticleManager.h"
#include "core/popups/ISecretGemBadges.h"
#include "core/popups/PopUpManager.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "core/widgets/Shaker.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"
#include "rooms/CatTravelController.h"
#include "rooms/ItemManager.h"
#include "rooms/RoomController.h"
#include "services/ads/OrvoMomentManager.h"
#include "services/ads/StoreUI.h"
#include "services/promotion/OrvoNetActions.h"

namespace {

// Works on ASCII letters alone, whatever the locale: the bytes of an accented letter pass
// unchanged, so its two cases stay different.
std::string AsciiLower(std::string text) {
    for (char& c : text) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

std::string AsciiUpper(std::string text) {
    for (char& c : text) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

engine::DeveloperCodes Codes() {
    const auto* settings = engine::Services::Get<engine::Settings>();
    // Without the Settings service the codes are those of a default-built DeveloperCodes.
    return settings ? settings->developerCodes : engine::DeveloperCodes{};
}

// A word of the scene that names no room, no gem or a negative item is left out.
bool Usable(const SecretPassword& word) {
    const bool fits = word.roomID >= 0 && word.roomID < RoomController::TotalRooms && word.secretID >= 0 &&
                      std::ranges::all_of(word.itemIDs, [](int item) { return item >= 0; });
    if (!fits) {
        engine::Log::Warning("OrvoNetInputField: a secret word names room " + std::to_string(word.roomID) + ", gem " +
                             std::to_string(word.secretID) + " or an item that does not exist; it is left out.");
    }
    return fits;
}

}  // namespace

void OrvoNetInputField::Fields(engine::FieldBinder& f) {
    f("secretKeys", secretKeys);
    f("Shake", Shake);
}

void OrvoNetInputField::Awake() {
    // Listening for the life of the field only: a destroyed field hears nothing.
    Listen(NetState::SuccesfullPromoEvent, [this](const Reward& reward, NetState::ClaimId claim) {
        // The erase returns 1 only for a claim this field sent and has not settled yet. As the
        // number goes before the payment, a second outcome with the same number pays nothing.
        if (claims.erase(claim) == 1) OnRewardSuccess(reward);
    });
    Listen(NetState::FailedPromoEvent, [this](const std::string& data, NetState::ClaimId claim) {
        if (claims.erase(claim) == 1) OnRewardFailed(data);
    });
}

void OrvoNetInputField::OnEnable() { ShowText(""); }

engine::InputField* OrvoNetInputField::inputField() {
    // Looked up on first need and then kept. The result is null when the object has no InputField,
    // so each caller tests it.
    if (!_inputField) _inputField = engine::RefTo(object().GetComponent<engine::InputField>());
    return _inputField.Get();
}

void OrvoNetInputField::ShowText(const std::string& text) {
    if (engine::InputField* field = inputField()) field->SetText(text);
}

void OrvoNetInputField::CallPromoCode() {
    OrvoNetActions* actions = OrvoNetActions::instance.Get();
    // Without an OrvoNetActions nothing is tried, not even the secret words and developer codes,
    // which need no server.
    if (!actions) return;
    const std::string text = inputField() ? inputField()->text() : "";
    if (IsGameSecret()) return;
    if (IsCheat()) {
        ShowText(CheaterText);
        SoundManager::Play(eSoundClips::MH_VOX_AWW_1);
        return;
    }
    if (text.empty()) StartShake();
    // An empty text gets the shake above and then the number 0 here, so no claim is recorded.
    if (const NetState::ClaimId claim = actions->CallPromoCode(text)) claims.insert(claim);
}

bool OrvoNetInputField::IsGameSecret() {
    const std::string typed = AsciiLower(inputField() ? inputField()->text() : "");
    const auto match = std::ranges::find_if(secretKeys, [&](const SecretPassword& word) {
        // The text is compared first, so Usable logs its warning only for a word that was actually
        // typed. A match that is not usable is passed over, and the search goes on to later words.
        return AsciiLower(word.secret) == typed && Usable(word);
    });
    if (match == secretKeys.end()) return false;
    const SecretPassword& word = *match;
    // The word is a code too: the event names the gem, never the text.
    engine::Analytics::Event("Secret:_R" + std::to_string(word.roomID) + "_S" + std::to_string(word.secretID));
    engine::PrefStore& store = engine::Prefs();
    const std::string key = ISecretGemBadges::SecretGemKey(word.roomID, word.secretID);
    // From the match on, each path returns true: the word is recognised even when it pays nothing,
    // and is neither tried as a developer code nor sent to the server.
    if (store.GetInt(key) == 1 || !RoomController::IsRoomUnlocked(word.roomID)) return true;
    for (int item : word.itemIDs) {
        // One locked item holds the gem back. Nothing has been stored by then, so the player can
        // type the word again once the items are owned.
        if (!ItemManager::IsItemUnlocked(item, word.roomID)) return true;
    }
    // This flag is what makes the gem a single payment: the next time the word is typed, the check
    // above finds the 1 and returns.
    store.SetInt(key, 1);
    FlyIcons(1, 1, static_cast<int>(ParticleManager::eParticleTarget::gems));
    Inventory::AddGem(1);
    SoundManager::Play(eSoundClips::Coin_1);
    if (PopUpManager* popUps = PopUpManager::instance.Get()) {
        popUps->CloseAll(-1);
        // The room's UI is made active after the pop-ups are closed and before its badge is told
        // of the new gem.
        if (popUps->roomUI) {
            popUps->roomUI->SetActive(true);
            if (auto* badges = popUps->roomUI->GetComponent<ISecretGemBadges>()) {
                badges->NewSecretGemBFD(word.roomID, word.secretID);
            }
        }
    }
    ShowText(word.answer);
    return true;
}

bool OrvoNetInputField::IsCheat() {
    const std::string text = inputField() ? inputField()->text() : "";
    // An empty text is turned away here because it would equal any developer code that is itself
    // empty.
    if (text.empty()) return false;
    const engine::DeveloperCodes codes = Codes();
    // The event names the action; the code itself stays out of the log.
    const auto cheated = [](const char* action) { engine::Analytics::Event("Cheater", {{"Code", std::string(action)}}); };
    // Developer codes must match exactly, including upper and lower case, unlike the secret words.
    if (text == codes.unlockEverything) {
        for (int room = 0; room < RoomController::TotalRooms; ++room) {
            ItemManager::UnlockAllItems(room);
            ItemManager::UnlockAllDogs(room);
        }
        cheated("unlock_everything");
        return true;
    }
    if (text == codes.moreGamesDeal) {
        StoreUI::SetMoreGamesDeal();
        cheated("more_games_deal");
        return true;
    }
    if (text == codes.dailyRewardMoment) {
        OrvoMomentManager::CreateMoment("daily_reward");
        cheated("daily_reward_moment");
        return true;
    }
    if (text == codes.itemTrips) CatTravelController::isCheating = true;
    if (text == codes.rateMe) {
        if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->OpenRateMe();
    }
    return false;
}

void OrvoNetInputField::OnRewardSuccess(const Reward& reward) {
    engine::Log::Info("Reward: " + reward.game.value_or(""));
    // An absent game also differs from OwnGame, so a reply that names no game pays nothing and
    // shows the wrong-game text.
    if (reward.game != OwnGame) {
        ShowText(WrongGameText);
        return;
    }
    for (const RewardBundle& bundle : reward.bundles) {
        // Case does not matter, so "coins" and "Coins" both pay coins. Any other type, including
        // the empty one of a bundle without a type, pays gems.
        const bool coins = AsciiUpper(bundle.reward_type) == "COINS";
        // A negative quantity pays nothing; it never takes from the wallet.
        const int paid = std::max(bundle.quantity, 0);
        if (paid > 0) {
            if (coins) {
                Inventory::AddCoins(paid);
            } else {
                Inventory::AddGem(paid);
            }
        }
        // The cap limits the icons, not the payment: a bundle of 250 coins adds 250 to the wallet
        // and sends 10 icons. Sprite 0 goes with coins and 1 with gems.
        FlyIcons(std::min(paid, kMaxIconsPerBundle), coins ? 0 : 1,
                 static_cast<int>(coins ? ParticleManager::eParticleTarget::coins : ParticleManager::eParticleTarget::gems));
        SoundManager::Play(eSoundClips::BFD_regalo_abierto);
    }
    // Set after the bundles are paid; a reply without a text clears what the player typed.
    ShowText(reward.reply.value_or(""));
}

void OrvoNetInputField::OnRewardFailed(const std::string&) {
    ShowText(FailedText);
    SoundManager::Play(eSoundClips::MH_VOX_AWW_2);
    StartShake();
}

void OrvoNetInputField::FlyIcons(int count, int sprite, int target) {
    if (count <= 0) return;
    if (ParticleManager* particles = ParticleManager::instance.Get()) {
        particles->SpawnBunch(count, object().transform().position(), particles->ParticleSprite(sprite),
                              static_cast<ParticleManager::eParticleTarget>(target), 0.1f, {}, {});
    }
}

void OrvoNetInputField::StartShake() {
    // A hidden field (the window closed before the reply) does not shake.
    if (object().activeInHierarchy()) StartSequence(ShakeRoutine());
}

engine::Sequence OrvoNetInputField::ShakeRoutine() {
    // The end is a moment on the clock, not a number of shakes. Half a second in steps of 0.03
    // gives about 17 shakes, and fewer when frames are long.
    const float end = engine::Time::time() + kShakeSeconds;
    while (engine::Time::time() < end) {
        // Tested again in each round, because the routine is suspended between rounds.
        if (Shake) Shake->Shake();
        co_await engine::Wait(kShakeStep);
    }
}
