/*
 * Checks the parts of the promotion code the player sees and clicks: banners, list entries with
 * icon, name and install button, the page carousel, and links that pay a reward. Web requests and
 * the browser are fakes, so tests answer pictures by hand and read back which pages were opened.
 * Lists reach the views either by a direct HandleGames call or through the event raised by
 * CrossPromotionState::SuccesfullCall. Panels are mostly built inactive, wired up, and then
 * activated where the test needs the enable step. Random choices are fixed by scripting the draws
 * before the call that uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/wallet/Inventory.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FakeBrowser.h"
#include "engine/platform/FakeWebRequests.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "services/ads/StoreUI.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/GoToWeb.h"
#include "services/promotion/MoreGames.h"
#include "services/promotion/OrvoCrossGameIcon.h"
#include "services/promotion/OrvoCrossGameName.h"
#include "services/promotion/OrvoCrossGameObject.h"
#include "services/promotion/OrvoCrossInstallButton.h"
#include "services/promotion/OrvoCrossList.h"
#include "services/promotion/OrvoCrossPromo.h"
#include "support/Harness.h"
#include "support/PromoServer.h"

namespace {

// Each address contains the game's name, so a link or request found later tells which game it came
// from and whether it is the icon or the banner.
OrvoGamePtr Game(const std::string& name) {
    auto game = std::make_shared<OrvoGame>();
    game->name = name;
    game->androidLink = "https://play.example/" + name;
    game->iOSLink = "https://apps.example/" + name;
    game->storeIcon = "https://cdn.example/" + name + "/icon.png";
    game->crossPromo = "https://cdn.example/" + name + "/banner.png";
    return game;
}

OrvoGameArray List(const std::vector<std::string>& names) {
    auto games = std::make_shared<std::vector<OrvoGamePtr>>();
    for (const std::string& name : names) games->push_back(Game(name));
    return games;
}

class PromotionViewsTest : public ::testing::Test {
protected:
    PromotionViewsTest() {
        engine::Services::Install<engine::WebRequests>(web);
        engine::Services::Install<engine::Browser>(browser);
    }

    // The panel is never activated: the tests call HandleGames themselves, so no enable step can
    // use up the scripted draws or ask for pictures first.
    OrvoCrossPromo* Banners() {
        engine::SceneObject* panel = h.Create("Banners");
        panel->SetActive(false);
        auto* promo = panel->AddComponent<OrvoCrossPromo>();
        promo->gameName = "Mirthhoofs";
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject* banner = h.Create("PromoBanner" + std::to_string(i), panel);
            banner->AddComponent<GoToWeb>();
            // Starts disabled, so an enabled image later proves that a picture was decoded and put
            // in place.
            banner->AddComponent<engine::Image>()->SetEnabled(false);
            promo->banners.push_back(banner->ref());
        }
        return promo;
    }
    // Copies the names in banner order into a vector, which lets a whole set be compared at once;
    // an empty name means the banner got no game.
    std::vector<std::string> Shown(const OrvoCrossPromo& promo) {
        return {promo.gameNames.begin(), promo.gameNames.end()};
    }
    // Answers every open picture request from `from` on with the small PNG.
    void AnswerPictures(std::size_t from, long status = 200, std::string body = test::PromoServer::SmallPng()) {
        for (std::size_t i = from; i < web->Requests().size(); ++i) web->Respond(i, status, body);
        web->Poll();
    }

    test::Harness h;
    std::shared_ptr<engine::FakeWebRequests> web = std::make_shared<engine::FakeWebRequests>();
    std::shared_ptr<engine::FakeBrowser> browser = std::make_shared<engine::FakeBrowser>();
};

TEST_F(PromotionViewsTest, TheBannersShowTheFirstOtherGameAndTwoDrawnOthersThatAlwaysEnd) {
    struct Case {
        const char* what;
        std::vector<std::string> games;
        std::vector<int> draws;
        std::vector<std::string> shown;
    };
    // In the first case Pebble leads the list and takes banner 0 without a draw; of Lantern and
    // Cloud, draw 1 gives Cloud and draw 0 the rest. In the second, this game leads, so banner 0
    // is drawn too: 2 is Lantern's place in the list, then 1 picks Cloud from Pebble and Cloud,
    // and 0 leaves Pebble. Where the other games run out, the remaining banners stay empty.
    const std::vector<Case> cases{
        {"the first is another game", {"Pebble", "Mirthhoofs", "Lantern", "Cloud"}, {1, 0}, {"Pebble", "Cloud", "Lantern"}},
        {"the first is this game", {"Mirthhoofs", "Pebble", "Lantern", "Cloud"}, {2, 1, 0}, {"Lantern", "Cloud", "Pebble"}},
        {"one other game only", {"Mirthhoofs", "Pebble"}, {1}, {"Pebble", "", ""}},
        {"this game alone", {"Mirthhoofs"}, {}, {"", "", ""}},
        {"two games, the first another", {"Pebble", "Mirthhoofs"}, {}, {"Pebble", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrvoCrossPromo* promo = Banners();
        for (int draw : c.draws) engine::Random::Script({draw});
        promo->HandleGames(List(c.games));
        EXPECT_EQ(Shown(*promo), c.shown);
        // With no other game there is no link to compare, so the case of this game alone skips the
        // check.
        if (!c.shown[0].empty()) {
            EXPECT_EQ(promo->banners[0]->GetComponent<GoToWeb>()->webpage, "https://apps.example/" + c.shown[0])
                << "the desktop opens the iOS link";
        }
    }
}

TEST_F(PromotionViewsTest, ABannerPictureShowsOnlyOnceItDecodedAndAClickNamesItsGame) {
    OrvoCrossPromo* promo = Banners();
    // Pebble leads the list and needs no draw; the two zeros take Lantern and then Cloud, so
    // banners and requests stand in list order.
    engine::Random::Script({0, 0});
    promo->HandleGames(List({"Pebble", "Lantern", "Cloud"}));
    ASSERT_EQ(web->Requests().size(), 3u);
    // The three replies cover a good picture, an HTTP error, and a success whose body is no
    // picture. The last must leave its banner without a sprite just like the error.
    web->Respond(0, 200, test::PromoServer::SmallPng());
    web->Respond(1, 404, "");
    web->Respond(2, 200, "no picture at all");
    web->Poll();
    const auto image = [&](int i) { return promo->banners[i]->GetComponent<engine::Image>(); };
    ASSERT_TRUE(image(0)->sprite);
    EXPECT_EQ(image(0)->sprite->rect.width, 2);
    EXPECT_TRUE(image(0)->enabled());
    EXPECT_FALSE(image(1)->sprite);
    EXPECT_FALSE(image(1)->enabled());
    EXPECT_FALSE(image(2)->sprite);

    promo->ClickBannerPromo(0);
    // There are only three banners, so index 7 is out of range. The click is still reported, with
    // an empty game name, and nothing is read past the end.
    promo->ClickBannerPromo(7);
    ASSERT_GE(h.analytics().size(), 2u);
    const auto& events = h.analytics();
    // The two clicks are the latest events, so they are counted from the back and anything
    // reported earlier does not matter.
    EXPECT_EQ(events[events.size() - 2], (engine::AnalyticsEvent{"Banner Promo Click", {{"Game Name", "Pebble"}}}));
    EXPECT_EQ(events.back(), (engine::AnalyticsEvent{"Banner Promo Click", {{"Game Name", ""}}}));
}

TEST_F(PromotionViewsTest, ListEntriesShowTheirGamesInOrderAsPlainTextAndInstallByTheAndroidLink) {
    engine::SceneObject* root = h.Create("List");
    // Every entry and its three parts are wired while the root is inactive, so none of them wakes
    // up with a missing reference.
    root->SetActive(false);
    auto* list = root->AddComponent<OrvoCrossList>();
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* entry = h.Create("Entry" + std::to_string(i), root);
        auto* item = entry->AddComponent<OrvoCrossGameObject>();
        engine::SceneObject* icon = h.Create("Icon", entry);
        icon->AddComponent<engine::Image>();
        item->storeIcon = engine::RefTo(icon->AddComponent<OrvoCrossGameIcon>());
        engine::SceneObject* name = h.Create("Name", entry);
        name->AddComponent<engine::Label>();
        item->gameName = engine::RefTo(name->AddComponent<OrvoCrossGameName>());
        engine::SceneObject* install = h.Create("Install", entry);
        install->AddComponent<engine::Button>();
        item->installButton = engine::RefTo(install->AddComponent<OrvoCrossInstallButton>());
        // The order of this vector decides which game an entry shows: the first item gets the
        // first game, and so on.
        list->items.push_back(engine::RefTo(item));
    }
    // Activated before a list exists, so the entries can be filled only by the event raised below.
    root->SetActive(true);
    EXPECT_TRUE(web->Requests().empty()) << "no list yet: nothing to show";

    // Five games meet three entries; the surplus must be ignored. The first name carries markup,
    // and the others have no addresses at all.
    CrossPromotionState::SuccesfullCall(
        R"({"games":[{"name":"<color=red>Pebble</color>","storeIcon":"https://cdn.example/p.png","androidLink":"https://play.example/p"},)"
        R"({"name":"Lantern"},{"name":"Cloud"},{"name":"Dune"},{"name":"Ember"}]})");
    const auto label = [&](int i) { return list->items[i]->gameName->object().GetComponent<engine::Label>(); };
    EXPECT_EQ(label(0)->text(), "<color=red>Pebble</color>");
    // With rich text off the tags are displayed as typed, so a name from the server cannot style
    // the label.
    EXPECT_FALSE(label(0)->richText);
    EXPECT_EQ(label(2)->text(), "Cloud");

    ASSERT_EQ(web->Requests().size(), 1u) << "only the first game has an icon address";
    AnswerPictures(0);
    EXPECT_TRUE(list->items[0]->storeIcon->image()->sprite);
    // Counts the requests again after the icon arrived: setting the sprite must not start another
    // download of the same address.
    EXPECT_EQ(web->Requests().size(), 1u) << "putting the picture in place fetches nothing again";

    // Fires the button's own handler, which shows that the install component attached itself to
    // it. The store page comes from androidLink, although the banners on this platform use the iOS
    // link.
    list->items[0]->installButton->object().GetComponent<engine::Button>()->onClick();
    EXPECT_EQ(browser->Opened(), (std::vector<std::string>{"https://play.example/p"}));

    list->items[1]->SetGame(nullptr);
    EXPECT_EQ(label(1)->text(), "Lantern") << "no game leaves the entry as it was";
    // Lantern came without an Android link, so installing it must open nothing and the browser
    // count stays at one.
    list->items[1]->installButton->InstallGame();
    EXPECT_EQ(browser->Opened().size(), 1u);

    // The list is removed before another reply is announced. A handler left connected would then
    // work on destroyed entries.
    h.world().Destroy(root);
    h.Step();
    CrossPromotionState::SuccesfullCall(R"({"games":[{"name":"Later"}]})");  // heard by no one
}

TEST_F(PromotionViewsTest, TheCarouselWrapsAroundAndSurvivesMissingPagesAndLights) {
    struct Case {
        const char* what;
        int pages;
        int lights;
        const char* warning;
    };
    // The counts of pages and lights are varied separately, because they are wired by hand and
    // need not match. Surplus lights are accepted quietly; too few lights or no pages give a
    // warning, and the carousel must keep working.
    const std::vector<Case> cases{{"as built", 3, 3, nullptr},
                                  {"more lights than pages", 3, 5, nullptr},
                                  {"fewer lights than pages", 3, 1, "fewer lights than pages"},
                                  {"no pages", 0, 2, "has no pages"}};
    // Two blank sprites are enough, since the checks compare which object a light holds and not
    // what it looks like.
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        engine::SceneObject* panel = h.Create("MoreGames");
        panel->SetActive(false);
        auto* carousel = panel->AddComponent<MoreGames>();
        carousel->lightOn = on;
        carousel->lightOff = off;
        for (int i = 0; i < c.pages; ++i) carousel->games.push_back(h.Create("Page", panel)->ref());
        for (int i = 0; i < c.lights; ++i) {
            carousel->lights.push_back(engine::RefTo(h.Create("Light", panel)->AddComponent<engine::Image>()));
        }
        // Raised to 1 so that the 0 found after activation shows that opening the panel cleared
        // the badge.
        h.store().SetInt(StoreUI::MoreGamesBadgeKey, 1);
        // Fixes the first page at index 0, from which the steps below are counted.
        engine::Random::Script({0});
        panel->SetActive(true);
        EXPECT_EQ(h.store().GetInt(StoreUI::MoreGamesBadgeKey), 0);
        EXPECT_EQ(h.analytics().back().name, "MoreGamesOpen");
        EXPECT_EQ(c.warning != nullptr, c.warning && log.ContainsPart(c.warning));
        // With three pages and five lights, lights 3 and 4 are switched off; with no pages all of
        // them are.
        for (int i = 0; i < c.lights; ++i) EXPECT_EQ(carousel->lights[i]->object().activeSelf(), i < c.pages);
        // From page 0 the steps lead to 2, then 1, then 2 again, so the first one wraps past the
        // front. They also run for the carousel without pages, which has to endure them although
        // it has nothing to show.
        carousel->ChangeGame(-1);
        carousel->ChangeGame(-1);
        carousel->ChangeGame(+1);
        if (c.pages == 0) continue;
        EXPECT_EQ(carousel->gameShowing, 2);
        for (int i = 0; i < c.pages; ++i) EXPECT_EQ(carousel->games[i]->activeSelf(), i == 2);
        // With a single light there is no index 2 to look at; the page checks above already cover
        // that case.
        if (c.lights >= 3) {
            EXPECT_EQ(carousel->lights[2]->sprite, on);
            EXPECT_EQ(carousel->lights[0]->sprite, off);
        }
        // Steps from the last page to the first, the wrap in the other direction.
        carousel->ChangeGame(+1);
        EXPECT_EQ(carousel->gameShowing, 0);
    }
}

TEST_F(PromotionViewsTest, AWebRewardIsPaidOnceAtTheReturnPerRewardName) {
    // The local named web is the link being built and hides the fixture's transport inside this
    // lambda. Reward name and currency vary; the amount stays at 30.
    const auto link = [&](eCurrencyType type, const std::string& pref) {
        auto* web = h.Create("Link")->AddComponent<GoToWeb>();
        web->webpage = "https://example.org/follow";
        web->hasReward = true;
        web->totalReward = 30;
        web->type = type;
        web->rewardPref = pref;
        return web;
    };
    GoToWeb* first = link(eCurrencyType::gem, "RewardPref");
    // Shares its reward name with the gem link, although it is another object and pays in coins.
    // The name alone decides whether the reward is still open.
    GoToWeb* second = link(eCurrencyType::coin, "RewardPref");
    GoToWeb* odd = link(eCurrencyType::fiat, "OddPref");

    // Opening the page only marks the link as clicked. The reward waits for the application to
    // come back, which is the pause call with false.
    first->OpenWebPage();
    EXPECT_TRUE(first->clicked);
    first->OnApplicationPause(true);
    first->OnApplicationPause(false);
    EXPECT_EQ(h.store().GetInt("RewardPref"), 1);
    EXPECT_EQ(Inventory::GetGemCount(), 30);
    EXPECT_FALSE(first->clicked);
    // The name is already marked paid, so neither opening sets clicked again, and a later return
    // would have nothing to pay out.
    first->OpenWebPage();
    second->OpenWebPage();
    EXPECT_FALSE(first->clicked);
    EXPECT_FALSE(second->clicked) << "the shared reward name is already paid";

    // The type fiat matches neither balance, so both stay as they were, yet the name is marked
    // paid and the link cannot be tried again for a reward.
    odd->OpenWebPage();
    odd->OnApplicationPause(false);
    EXPECT_EQ(h.store().GetInt("OddPref"), 1) << "a reward of no currency is marked paid";
    EXPECT_EQ(Inventory::GetGemCount(), 30);
    EXPECT_EQ(Inventory::GetCoinCount(), 0);
    // Two openings of the first link and one each of the others: the page opens every time,
    // whether or not a reward is still due.
    EXPECT_EQ(browser->Opened().size(), 4u);
}

}  // namespace
