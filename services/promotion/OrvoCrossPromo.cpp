/*
 * Fills up to three banners with games other than this one. The first banner prefers the head of
 * the list, and the other two are drawn at random from the rest without repeating the first. Each
 * banner gets its link at once and its picture when the download arrives. HandleGames runs on
 * enabling with the list already held, and again whenever a new list is announced.
 */
#include "services/promotion/OrvoCrossPromo.h"

#include "engine/assets/FieldBinder.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"
#include "engine/util/Random.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/GoToWeb.h"
#include "services/promotion/WebPicture.h"

void OrvoCrossPromo::Fields(engine::FieldBinder& f) {
    f("banners", banners);
    f("gameName", gameName);
}

void OrvoCrossPromo::Awake() {
    Listen(CrossPromotionState::SuccessGamesEvent, [this](const OrvoGameArray& games) { HandleGames(games); });
}

void OrvoCrossPromo::OnEnable() {
    if (gameName.empty()) engine::Log::Error("OrvoCrossPromo: add this game's name, or it may promote itself.");
    HandleGames(CrossPromotionState::games());
}

void OrvoCrossPromo::HandleGames(const OrvoGameArray& games) {
    if (!games || games->empty()) return;
    const int count = static_cast<int>(games->size());
    // Zero excludes nothing extra, because the draw for the other banners starts at index 1 and so
    // already leaves out the head.
    int cantUse = 0;
    OrvoGamePtr first = games->front();
    if (first && first->name == gameName) {
        first = nullptr;
        if (count > 1) {
            // The upper bound is exclusive. With 4 games the draw gives 1, 2 or 3; if it gives 2,
            // the other banners choose from 1 and 3.
            cantUse = engine::Random::Range(1, count);
            first = games->at(cantUse);
        }
    }
    SetGame(0, first);
    const auto [second, third] = GetTwoRandomGames(cantUse, 1, count, *games);
    SetGame(1, second);
    SetGame(2, third);
}

std::pair<OrvoGamePtr, OrvoGamePtr> OrvoCrossPromo::GetTwoRandomGames(int cantUse, int minItt, int maxItt,
                                                                       const std::vector<OrvoGamePtr>& games) const {
    // The draw is among the games that may go on a banner, so it always ends.
    std::vector<OrvoGamePtr> eligible;
    // The range is clipped to the list, so bounds outside it cannot cause a bad access.
    for (int i = std::max(minItt, 0); i < maxItt && i < static_cast<int>(games.size()); ++i) {
        if (i != cantUse && games[i] && games[i]->name != gameName) eligible.push_back(games[i]);
    }
    std::pair<OrvoGamePtr, OrvoGamePtr> pair;
    // Too few eligible games leave one or both halves null, and SetGame ignores a null game, so
    // that banner stays as it was.
    if (eligible.empty()) return pair;
    const int firstDraw = engine::Random::Range(0, static_cast<int>(eligible.size()));
    pair.first = eligible[firstDraw];
    // Removes every entry that points to the drawn game, so a pointer listed twice cannot fill
    // both banners.
    std::erase(eligible, pair.first);
    if (!eligible.empty()) pair.second = eligible[engine::Random::Range(0, static_cast<int>(eligible.size()))];
    return pair;
}

void OrvoCrossPromo::SetGame(int bannerItt, const OrvoGamePtr& game) {
    if (!game || bannerItt < 0 || bannerItt >= static_cast<int>(banners.size()) || !banners[bannerItt]) return;
    engine::SceneObject& banner = *banners[bannerItt];
    if (auto* link = banner.GetComponent<GoToWeb>()) link->SetWebLink(game->StoreLink());
    // A banner without an image passes an empty reference, which the download handler checks for.
    DownloadAndSetImg(engine::RefTo(banner.GetComponent<engine::Image>()), game->crossPromo);
    // Remembered by banner index, so that a later click can be reported under the name of the game
    // placed there.
    gameNames[static_cast<std::size_t>(bannerItt)] = game->name;
}

void OrvoCrossPromo::DownloadAndSetImg(engine::Ref<engine::Image> image, const std::string& url) {
    engine::Log::Info(url);
    // The handler holds its own reference to the image, which may be gone when the picture
    // arrives, hence the check.
    WebPicture::Fetch(url, weak_from_this(), [image](std::shared_ptr<engine::Sprite> sprite, const auto&) {
        if (!image) return;
        image->sprite = std::move(sprite);
        // Enabled only once the sprite is set, so an image that starts disabled does not appear
        // empty during the download.
        image->SetEnabled(true);
    });
}

void OrvoCrossPromo::ClickBannerPromo(int value) {
    // An index outside the remembered names is still reported, with an empty name.
    const std::string name = value >= 0 && value < static_cast<int>(gameNames.size()) ? gameNames[value] : "";
    engine::Analytics::Event("Banner Promo Click", {{"Game Name", name}});
}
