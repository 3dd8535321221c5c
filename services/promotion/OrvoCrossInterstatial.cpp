/*
 * Runs one start-up sequence: wait, choose a game, start fetching its picture, check the tutorial,
 * then poll until the picture is ready and show the panel. The fetch and the sequence meet only
 * through `hasBeenLoaded`, which either the downloaded or the stored picture sets, while a scene
 * load sets `cancelLoad` and ends the attempt. A downloaded picture is stored with its link, and a
 * failed download falls back to that pair, with `usingMemory` marking the case.
 */
#include "services/promotion/OrvoCrossInterstatial.h"

#include <utility>

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebRequests.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/util/Base64.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/GoToWeb.h"
#include "services/promotion/WebPicture.h"

namespace {

constexpr int kDraws = 11;
constexpr int kMaxPolls = 50;
constexpr float kPollSeconds = 0.2f;
constexpr float kFirstWait = 1.0f;

}  // namespace

void OrvoCrossInterstatial::Fields(engine::FieldBinder& f) {
    f("background", background);
    f("webPageBtn", webPageBtn);
    f("gameName", gameName);
    f("uiGO", uiGO);
    f("tutorialFinishedPlayerPrefsKey", tutorialFinishedPlayerPrefsKey);
    f("loadingTimeLogo", loadingTimeLogo);
}

void OrvoCrossInterstatial::Start() { StartSequence(StartRoutine()); }

// From here on a scene load no longer sets `cancelLoad`.
void OrvoCrossInterstatial::OnDisable() { sceneLoads.Disconnect(); }

void OrvoCrossInterstatial::SetGame(OrvoGamePtr value) {
    promoted = std::move(value);
    Refresh();
}

void OrvoCrossInterstatial::Refresh() {
    // The stored link belongs to the stored picture, so while that picture is in use the button
    // must not take the chosen game's link.
    if (!promoted || usingMemory) {
        if (webPageBtn) webPageBtn->SetWebLink(engine::Prefs().GetString(LinkKey));
        return;
    }
    const std::string& link = promoted->StoreLink();
    if (webPageBtn) webPageBtn->SetWebLink(link);
    // The link travels with the request so that it can be stored beside the picture it belongs to.
    DownloadImg(promoted->intersitial, link);
}

OrvoGamePtr OrvoCrossInterstatial::Draw(const std::vector<OrvoGamePtr>& candidates) const {
    OrvoGamePtr drawn;
    // Candidates must be non-empty and hold no null, which ChooseGame ensures. Draws are
    // independent, and after the last one this game is accepted. With two candidates of which one
    // is this game, all 11 even draws hit it once in 2048 times.
    for (int draw = 0; draw < kDraws; ++draw) {
        drawn = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        if (drawn->name != gameName) break;
    }
    return drawn;
}

OrvoGamePtr OrvoCrossInterstatial::ChooseGame(const std::vector<OrvoGamePtr>& games) const {
    std::vector<OrvoGamePtr> favoured, weighted;
    for (const OrvoGamePtr& game : games) {
        if (!game) continue;
        // A weight of 2 enters both lists and a weight of 1 only the second, so every favoured
        // game is also among the weighted ones.
        if (game->cross_promotion > 1) favoured.push_back(game);
        if (game->cross_promotion > 0) weighted.push_back(game);
    }
    const bool onlyThisGameFavoured = favoured.size() == 1 && favoured[0]->name == gameName;
    if (!favoured.empty() && !onlyThisGameFavoured) return Draw(favoured);
    // The favoured game is itself in `weighted`, so a size of 2 or more means there is another
    // entry to draw. With this game at 2 and another at 1, both go into the draw and this game is
    // passed over.
    if (onlyThisGameFavoured) return weighted.size() >= 2 ? Draw(weighted) : favoured[0];
    if (!weighted.empty()) return Draw(weighted);
    return nullptr;
}

engine::Sequence OrvoCrossInterstatial::StartRoutine() {
    if (gameName.empty()) engine::Log::Error("OrvoCrossInterstatial:: Add a Game Name!");
    if (tutorialFinishedPlayerPrefsKey.empty())
        engine::Log::Error("OrvoCrossInterstatial:: Add the preference key of the finished tutorial (or \"Skip\")!");
    co_await engine::Wait(kFirstWait);
    // Read after the wait, so a list fetched as the game starts is already there.
    const OrvoGameArray games = CrossPromotionState::games();
    if (games) {
        if (OrvoGamePtr chosen = ChooseGame(*games)) SetGame(std::move(chosen));
    }
    if (engine::World* world = engine::World::Current()) {
        // Connected before the waits below, so a scene load during any of them is noticed when the
        // polling ends.
        sceneLoads = world->scenes().sceneLoaded.Connect([this] { cancelLoad = true; });
    }
    const bool skip = tutorialFinishedPlayerPrefsKey == SkipTutorialTest;
    // The fetch has already begun by now; an unfinished tutorial stops the showing, not the
    // download.
    if (!skip && engine::Prefs().GetInt(tutorialFinishedPlayerPrefsKey) == 0) co_return;
    co_await engine::Wait(loadingTimeLogo);
    // The count runs from 0 to 50 inclusive, so the loop waits at most 51 times 0.2 seconds, about
    // 10.2 seconds, and leaves early on a picture or a scene load.
    for (int polls = 0; !hasBeenLoaded && polls <= kMaxPolls && !cancelLoad; ++polls) co_await engine::Wait(kPollSeconds);
    // Checked again because the loop also ends when the polls run out, and a scene load cancels
    // even a picture that is ready.
    if (!hasBeenLoaded || cancelLoad) co_return;
    if (uiGO) uiGO->SetActive(true);
    ShowCrossPromo(promoted ? promoted->name : "");
}

void OrvoCrossInterstatial::DownloadImg(const std::string& url, const std::string& link) {
    // Cleared first, so that the polling waits for this picture and not an earlier one.
    hasBeenLoaded = false;
    WebPicture::Fetch(
        url, weak_from_this(),
        [this, link](std::shared_ptr<engine::Sprite> sprite, const engine::PixelPicture& picture) {
            Show(std::move(sprite));
            usingMemory = false;
            hasBeenLoaded = true;
            // The picture and the link of its own game are kept together, for a run offline.
            if (const auto png = picture.EncodePng()) {
                // Preferences hold strings, so the binary PNG is stored as Base64 text.
                engine::Prefs().SetString(PictureKey, engine::EncodeBase64(std::span(
                                                          reinterpret_cast<const std::uint8_t*>(png->data()), png->size())));
                engine::Prefs().SetString(LinkKey, link);
            }
        },
        [this](const std::string&) { ShowStoredPicture(); });
}

void OrvoCrossInterstatial::ShowStoredPicture() {
    engine::Log::Info("No internet conection or couldn't download the image");
    engine::PrefStore& store = engine::Prefs();
    // With nothing stored, `hasBeenLoaded` stays false and the panel is not shown.
    if (!store.HasKey(PictureKey)) return;
    const auto bytes = engine::DecodeBase64(store.GetString(PictureKey));
    std::string why = "not Base64 text";
    std::optional<engine::PixelPicture> picture;
    if (bytes) {
        const auto* web = engine::Services::Get<engine::WebRequests>();
        // The stored picture is decoded under the same pixel limit as the web service uses, or the
        // default limit when there is no service.
        const std::size_t maxPixels = web ? web->Limits().maxPicturePixels : engine::WebLimits{}.maxPicturePixels;
        picture = engine::PixelPicture::Decode(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                               maxPixels, why);
    }
    if (!picture) {
        engine::Log::Warning("OrvoCrossInterstatial: the kept picture cannot be shown (" + why + "); none is shown.");
        return;
    }
    Show(WebPicture::ToSprite(*picture));
    usingMemory = true;
    // Set only after a successful decode; it releases the polling loop just as a download does.
    hasBeenLoaded = true;
    const std::string link = store.GetString(LinkKey);
    // A stored link must be a web address before the button gets it. A bad one costs only the
    // link: the picture is still shown and the button receives an empty address.
    if (!link.empty() && !engine::IsWebAddress(link)) {
        engine::Log::Warning("OrvoCrossInterstatial: the kept link is not an http or https address; none is used.");
        if (webPageBtn) webPageBtn->SetWebLink("");
        return;
    }
    if (webPageBtn) webPageBtn->SetWebLink(link);
}

void OrvoCrossInterstatial::Show(std::shared_ptr<engine::Sprite> sprite) {
    // The image is looked up on first use and then kept; without a background or an image on it,
    // the sprite is dropped.
    if (!image && background) image = engine::RefTo(background->GetComponent<engine::Image>());
    if (image) image->sprite = std::move(sprite);
}

void OrvoCrossInterstatial::ClickPromo() { ClickCrossPromo(promoted ? promoted->name : ""); }

void OrvoCrossInterstatial::ClickBanner(const std::string& value) { ClickCrossPromo(value); }

// A static function, so `gameName` is the argument here, not the member of the same name.
void OrvoCrossInterstatial::ClickCrossPromo(const std::string& gameName) {
    engine::Analytics::Event("Cross Promo Click", {{"Game Name", gameName}});
}

void OrvoCrossInterstatial::ShowCrossPromo(const std::string& gameName) {
    engine::Analytics::Event("Cross Promo Show", {{"Game Name", gameName}});
}
