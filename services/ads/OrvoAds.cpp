/*
 * Turns the ad network's events into rewards. A video request stores its callback and raises
 * flags, and the reward and end events, arriving in either order, meet in those flags so that the
 * later one runs the callback. Offerwall credits take a longer path: a report is stored as
 * pending, the success panel opens, and its button pays the gems, even after a restart. Awake
 * initialises the network before Start connects the events, and both stop early when ads are off
 * or no network is installed.
 */
#include "services/ads/OrvoAds.h"

#include <charconv>
#include <utility>

#include "core/effects/ParticleManager.h"
#include "core/popups/PopUpManager.h"
#include "core/save/StoredInt.h"
#include "core/sound/SoundManager.h"
#include "core/wallet/Inventory.h"
#include "engine/assets/FieldBinder.h"
#include "engine/platform/ScreenOrientation.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/time/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Services.h"

namespace {

constexpr const char* kOwner = "OrvoAds";
constexpr float kGemIconDelay = 0.1f;

engine::IAdNetwork* Network() { return engine::Services::Get<engine::IAdNetwork>(); }

// The key of the platform the game runs on; the desktop is never Android.
std::string AppKey() {
    // Without installed settings the default-constructed ones supply the key, so this does not
    // fail.
    const engine::Settings* installed = engine::Services::Get<engine::Settings>();
    const engine::Settings settings = installed ? *installed : engine::Settings{};
#if defined(__ANDROID__)
    return settings.adAppKeyAndroid;
#else
    return settings.adAppKeyOther;
#endif
}

// A report's "credits" as a whole number; missing or anything else counts as none.
int Credits(const engine::AdCredits& report) {
    const auto found = report.find("credits");
    if (found == report.end()) {
        engine::Log::Warning("OrvoAds: an offerwall report came without credits; it counts as 0");
        return 0;
    }
    const std::string& text = found->second;
    int credits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), credits);
    // The whole text must be consumed, not just its start: "12" gives 12, while "12.5" stops at
    // the point and counts as 0. A number too large for an int sets the error and also counts as
    // 0.
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::Log::Warning("OrvoAds: offerwall credits \"" + text + "\" are not a whole number; they count as 0");
        return 0;
    }
    return credits;
}

std::string Field(const engine::AdCredits& report, const char* key) {
    const auto found = report.find(key);
    return found == report.end() ? std::string() : found->second;
}

int OfferwallView() {
    return StoredInt(kOwner, OrvoAds::OfferwallViewKey, 0, [](int value) { return value == 0 || value == 1; });
}

bool PaymentPending() {
    return StoredInt(kOwner, OrvoAds::OfferwallPendingKey, 0, [](int value) { return value == 0 || value == 1; }) == 1;
}

void SetPanelShown(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (engine::SceneObject* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

const std::vector<std::string>& OrvoAds::AdUnits() {
    static const std::vector<std::string> units{"rewardedvideo", "offerwall"};
    return units;
}

void OrvoAds::Fields(engine::FieldBinder& f) {
    f("usingAdNetwork", usingAdNetwork);
    f("offerwallSucces", offerwallSucces);
}

void OrvoAds::Awake() {
    engine::IAdNetwork* ads = Network();
    if (ads) engine::Log::Info("OrvoAds: ad network plug-in " + ads->PluginVersion());
    // Set before the checks below, so callers find a gateway even when ads are off; isAdReady then
    // answers false.
    if (!instance) instance = self<OrvoAds>();
    if (!usingAdNetwork) {
        engine::Log::Warning("OrvoAds: ads need an ads id; the ad network is not used");
        return;
    }
    if (!ads) {
        engine::Log::Warning("OrvoAds: no ad network is installed; no video will show");
        return;
    }
    ads->SetClientSideCallbacks(true);
    ads->Init(AppKey(), AdUnits());
    ads->SetAge(UserAge);
}

void OrvoAds::Start() {
    engine::IAdNetwork* ads = Network();
    if (!usingAdNetwork || !ads) return;
    // Closed and ended lead to the same handler, because the network may send either or both. The
    // second of the two finds videoclosed already set, or the video no longer in flight, and pays
    // nothing.
    network.push_back(ads->RewardedVideoClosed.Connect([this] { AdNetworkVideoEnd(); }));
    network.push_back(ads->RewardedVideoEnded.Connect([this] { AdNetworkVideoEnd(); }));
    network.push_back(ads->RewardedVideoRewarded.Connect([this](const std::string&) { AdNetworkAdFinished(); }));
    network.push_back(ads->RewardedVideoShowFailed.Connect([this](const std::string& error) { AdNetworkVideoEnd(error); }));
    network.push_back(ads->OfferwallClosed.Connect([] { engine::Log::Info("OrvoAds: offerwall closed"); }));
    network.push_back(ads->OfferwallOpened.Connect([] { engine::Log::Info("OrvoAds: offerwall opened"); }));
    network.push_back(ads->OfferwallShowFailed.Connect(
        [](const std::string& error) { engine::Log::Info("OrvoAds: offerwall failed to show: " + error); }));
    network.push_back(ads->OfferwallCredited.Connect([this](const engine::AdCredits& credits) { OfferwallAdCreditedEvent(credits); }));
    network.push_back(ads->GetOfferwallCreditsFailed.Connect(
        [](const std::string& error) { engine::Log::Info("OrvoAds: getting offerwall credits failed: " + error); }));
    network.push_back(ads->OfferwallAvailable.Connect([this](bool available) { OfferwallAvailableEvent(available); }));
    ads->ValidateIntegration();
    // Credits accepted in an earlier run and never paid: the panel asks again.
    if (PaymentPending()) SetPanelShown(offerwallSucces, true);
}

void OrvoAds::FixedUpdate() {
    // Portrait is restored on each fixed step except while a video plays, which may need to turn
    // the screen.
    if (isAdPlaying) return;
    auto* screen = engine::Services::Get<engine::ScreenOrientation>();
    if (screen && screen->Get() != engine::Orientation::Portrait) screen->Set(engine::Orientation::Portrait);
}

void OrvoAds::OnApplicationPause(bool paused) {
    if (engine::IAdNetwork* ads = Network(); ads && usingAdNetwork) ads->OnPause(paused);
}

void OrvoAds::OnDestroy() {
    // Only the registered gateway clears the reference; destroying a second OrvoAds leaves the
    // first in use.
    if (instance.Get() == this) instance.Reset();
}

bool OrvoAds::isAdReady() const {
    const engine::IAdNetwork* ads = Network();
    return usingAdNetwork && ads && ads->IsRewardedVideoAvailable();
}

void OrvoAds::ShowRewardedVideo(e_TypeOfReward rwrd, std::function<void()> VideoEndCallback) {
    reward = rwrd;
    EndCallback = std::move(VideoEndCallback);
    ShowAd("rewardedVideo");
}

void OrvoAds::ShowAd(const std::string&) {
    // A true isAdReady also means that Network() is not null, which the unchecked call below
    // depends on.
    if (!isAdReady() || isAdPlaying) return;
    isAdPlaying = true;
    // Outlives isAdPlaying, which drops at the first event: this one stays set until both reward
    // and end have come, so the later event is still accepted.
    videoShown = true;
    videoended = false;
    videoclosed = false;
    Network()->ShowRewardedVideo();
}

void OrvoAds::ButtonReward(int type) { ShowRewardedVideo(static_cast<e_TypeOfReward>(type), {}); }

void OrvoAds::VideoEnd() {
    isAdPlaying = false;
    if (EndCallback) EndCallback();
}

bool OrvoAds::VideoInFlight(const char* event) const {
    if (videoShown) return true;
    engine::Log::Info(std::string("OrvoAds: ") + event + " with no video on show; nothing is paid");
    return false;
}

void OrvoAds::AdNetworkAdFinished() {
    if (!VideoInFlight("a video reward")) return;
    isAdPlaying = false;
    // videoended is set by the reward and videoclosed by the end or closing. With the reward
    // first, pay is false here and AdNetworkVideoEnd pays later; with the closing first, pay is
    // true now. A repeated reward finds videoended set and pays nothing.
    const bool pay = videoclosed && !videoended;
    videoended = true;
    if (videoclosed) videoShown = false;
    if (pay && EndCallback) EndCallback();
}

void OrvoAds::AdNetworkVideoEnd() {
    if (!VideoInFlight("a video's end")) return;
    isAdPlaying = false;
    // The mirror of the test in AdNetworkAdFinished: it pays only if the reward came earlier and
    // no end was seen yet.
    const bool pay = videoended && !videoclosed;
    videoclosed = true;
    if (videoended) videoShown = false;
    if (pay && EndCallback) EndCallback();
}

// A failed show ends the flight without running the callback, so late events of the same attempt
// are logged as strays.
void OrvoAds::AdNetworkVideoEnd(const std::string& error) {
    engine::Log::Info("OrvoAds: the video failed to show: " + error);
    isAdPlaying = false;
    videoShown = false;
}

void OrvoAds::OnClickOfferWall() {
    engine::Log::Info("--- Show Offerwall ---");
    if (engine::IAdNetwork* ads = Network(); ads && usingAdNetwork) ads->ShowOfferwall(OfferwallPlacement);
    // Opens the door for one credit report: OfferwallAdCreditedEvent accepts credits only while
    // this is 1 and sets it back to 0.
    engine::Prefs().SetInt(OfferwallViewKey, 1);
}

void OrvoAds::OfferwallAvailableEvent(bool available) {
    engine::Log::Info(std::string("OrvoAds: offerwall available: ") + (available ? "yes" : "no"));
    if (engine::IAdNetwork* ads = Network()) ads->GetOfferwallCredits();
}

void OrvoAds::OfferwallAdCreditedEvent(const engine::AdCredits& credits) {
    engine::Log::Info("OrvoAds: offerwall credited");
    engine::Log::Info("I got OfferwallAdCreditedEvent, current credits = " + Field(credits, "credits") +
                      ", totalCredits = " + Field(credits, "totalCredits"));
    totalGemsRewarded = Credits(credits);
    if (totalGemsRewarded >= 1 && OfferwallView() == 1) {
        engine::PrefStore& prefs = engine::Prefs();
        // The amount, the pending mark and the cleared view flag belong together. Stored singly,
        // an interruption could leave a payment pending with no amount, or let the same report be
        // accepted again.
        engine::PrefTransaction accepted(prefs, engine::Durability::PowerSafe);
        prefs.SetInt(TotalGemsRewardedKey, totalGemsRewarded);
        prefs.SetInt(OfferwallPendingKey, 1);
        prefs.SetInt(OfferwallViewKey, 0);
        if (accepted.Commit()) {
            SetPanelShown(offerwallSucces, true);
        } else {
            engine::Log::Error("OrvoAds: the offerwall credits could not be stored; they wait for the next report");
        }
    }
    engine::Log::Info("Convert.ToInt32 totalGemsRewarded: " + std::to_string(totalGemsRewarded));
}

void OrvoAds::GiveGemsReward() {
    if (PaymentPending()) {
        // Read from the store because after a restart the field is 0 while the payment is still
        // pending.
        totalGemsRewarded =
            StoredInt(kOwner, TotalGemsRewardedKey, 0, [](int value) { return value >= 0; });
        // Cleared before paying, so a second press finds nothing pending and only hides the panel.
        engine::Prefs().SetInt(OfferwallPendingKey, 0);
        RewardGems();
    }
    SetPanelShown(offerwallSucces, false);
    if (PopUpManager* popUps = PopUpManager::instance.Get()) popUps->CountPopUpsOpen();
}

void OrvoAds::RewardGems() {
    const int n = totalGemsRewarded;
    if (n <= 0) return;
    engine::Log::Info((n < MostGemIcons ? "LESS:" : "More:") + std::to_string(n));
    const int icons = std::min(n, MostGemIcons);
    // The last icon carries what the single ones do not. For 12 gems there are 5 icons: four pay 1
    // each and the last pays 12 - 4 = 8. For 3 gems there are 3 icons and the last pays 1.
    const int last = n - (icons - 1);
    ParticleManager* particles = ParticleManager::instance.Get();
    if (!particles) {
        engine::Log::Warning("OrvoAds: no reward icons to fly; the gems are paid at once");
        TriggerGemsReward(n);
        return;
    }
    const engine::SceneObject* panel = offerwallSucces.Get();
    const engine::Vec2 from = panel ? panel->transform().position() : object().transform().position();
    // The callbacks hold only a copied number and call static methods, so gems still in flight do
    // not need this component.
    particles->SpawnBunch(icons, from, particles->ParticleSprite(1), ParticleManager::eParticleTarget::gems,
                          kGemIconDelay, [last] { TriggerGemsReward(last); }, [] { AddSingleReward(); });
}

void OrvoAds::TriggerGemsReward(int gems) { Inventory::AddGem(gems); }

void OrvoAds::AddSingleReward() {
    Inventory::AddGem(1);
    SoundManager::PlayAnyOf(allCoins);
}

engine::Sequence OrvoAds::WaitForAd() {
    // The earlier scale is remembered and put back, so a game that was already slowed or paused
    // does not jump to normal speed.
    const float scale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    while (usingAdNetwork && isAdPlaying) co_await engine::NextFrame();
    engine::Time::SetTimeScale(scale);
}
