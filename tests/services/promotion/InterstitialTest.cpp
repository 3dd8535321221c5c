/*
 * Tests the full-screen advertisement for another game: which game is picked, when its picture
 * appears, and what is shown when the picture cannot be fetched. Start feeds a games list into
 * CrossPromotionState, builds the panel and activates it; from then on a test moves time with
 * StepSeconds and answers the picture request by hand through the fake transport. A fetched
 * picture is kept in the store with its link, and that pair is what an offline run falls back on.
 * The tutorial key and any kept picture must be stored before Start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FakeWebRequests.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/util/Base64.h"
#include "engine/util/Random.h"
#include "engine/util/Services.h"
#include "services/promotion/CrossPromotionState.h"
#include "services/promotion/GoToWeb.h"
#include "services/promotion/OrvoCrossInterstatial.h"
#include "support/Harness.h"
#include "support/PromoServer.h"

namespace {

// The weight goes into cross_promotion, the field ChooseGame selects by. Only the iOS link is
// filled in.
OrvoGamePtr Game(const std::string& name, int weight) {
    auto game = std::make_shared<OrvoGame>();
    game->name = name;
    game->cross_promotion = weight;
    game->intersitial = "https://cdn.example/" + name + ".png";
    game->iOSLink = "https://apps.example/" + name;
    return game;
}

class InterstitialTest : public ::testing::Test {
protected:
    InterstitialTest() { engine::Services::Install<engine::WebRequests>(web); }

    // The interstitial of the game scene, started; the list has Pebble (2) and this game (1).
    OrvoCrossInterstatial* Start(const std::string& tutorialKey = "Tutorial_Finished_Lobby") {
        // The list has to be there before the component starts. Pebble, with weight 2, is chosen
        // without any scripted draw, which makes the picture address and link known to the tests.
        CrossPromotionState::SuccesfullCall(
            R"({"games":[{"name":"Pebble","cross_promotion":2,"intersitial":"https://cdn.example/p.png","iOSLink":"https://apps.example/p"},)"
            R"({"name":"Mirthhoofs","cross_promotion":1}]})");
        engine::SceneObject* root = h.Create("Interstitial");
        engine::SceneObject* ui = h.Create("Panel", root);
        // The panel starts hidden, so a later active flag can only come from the interstitial
        // itself.
        ui->SetActive(false);
        engine::SceneObject* background = h.Create("Background", ui);
        background->AddComponent<engine::Image>();
        // Keeps the component from starting until all its references and names are set; the last
        // SetActive below lets it run.
        root->SetActive(false);
        auto* interstitial = root->AddComponent<OrvoCrossInterstatial>();
        interstitial->gameName = "Mirthhoofs";
        interstitial->tutorialFinishedPlayerPrefsKey = tutorialKey;
        interstitial->uiGO = ui->ref();
        interstitial->background = background->ref();
        interstitial->webPageBtn = engine::RefTo(h.Create("Link", ui)->AddComponent<GoToWeb>());
        root->SetActive(true);
        return interstitial;
    }
    // Reads the panel's own flag, which is the one that shows it, and not the state of its
    // parents.
    bool Shown(const OrvoCrossInterstatial& i) { return i.uiGO->activeSelf(); }
    engine::Image* Picture(const OrvoCrossInterstatial& i) { return i.background->GetComponent<engine::Image>(); }

    test::Harness h;
    std::shared_ptr<engine::FakeWebRequests> web = std::make_shared<engine::FakeWebRequests>();
};

TEST_F(InterstitialTest, TheGameIsChosenByWeightPassingOverThisGameWhereItCan) {
    struct Case {
        const char* what;
        std::vector<OrvoGamePtr> games;
        std::vector<int> draws;
        const char* chosen;
    };
    // With weights 2, 0 and 1 the 2 wins outright. In the second case draw 0 lands on Mirthhoofs,
    // which is passed over, and draw 1 gives B. Eleven draws on this game end in accepting it, so
    // the redrawing cannot run forever. A weight of 0 is not chosen even when the only other
    // candidate is this game.
    const std::vector<Case> cases{
        {"weights 2, 0 and 1", {Game("A", 2), Game("B", 0), Game("C", 1)}, {}, "A"},
        {"weight 1 only, this game among them", {Game("Mirthhoofs", 1), Game("B", 1)}, {0, 1}, "B"},
        {"eleven draws on this game", {Game("Mirthhoofs", 1), Game("B", 1)}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Mirthhoofs"},
        {"this game the only 2, another 1", {Game("Mirthhoofs", 2), Game("B", 1)}, {0, 1}, "B"},
        {"this game the only weighted one", {Game("Mirthhoofs", 2), Game("B", 0)}, {}, "Mirthhoofs"},
        {"nothing weighted", {Game("A", 0), Game("B", 0)}, {}, nullptr},
    };
    // A bare component without a scene object is enough, since ChooseGame works from the list
    // passed in and gameName.
    OrvoCrossInterstatial chooser;
    chooser.gameName = "Mirthhoofs";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int draw : c.draws) engine::Random::Script({draw});
        const OrvoGamePtr chosen = chooser.ChooseGame(c.games);
        // A null result is turned into the word none on both sides, so the case with nothing
        // weighted compares like the rest and is not dereferenced.
        EXPECT_EQ(chosen ? chosen->name : "none", c.chosen ? c.chosen : "none");
    }
}

TEST_F(InterstitialTest, AReturningPlayerSeesTheFetchedPictureWhichIsKeptWithItsLink) {
    // Any test that expects the panel to appear needs this mark; without it the picture is not
    // shown, as the table test below checks.
    h.store().SetInt("Tutorial_Finished_Lobby", 1);
    OrvoCrossInterstatial* interstitial = Start();
    h.StepSeconds(1.1);
    ASSERT_EQ(web->Requests().size(), 1u);
    EXPECT_EQ(web->Requests()[0].url, "https://cdn.example/p.png");
    // The link is set while the picture is still on its way, so it belongs to the game that was
    // chosen and does not depend on the download.
    EXPECT_EQ(interstitial->webPageBtn->webpage, "https://apps.example/p");
    h.StepSeconds(3);
    EXPECT_FALSE(Shown(*interstitial)) << "polling for the picture";
    // The answer is only placed here; Poll passes it on, and the 0.3 seconds that follow give the
    // waiting interstitial time to notice it.
    web->Respond(0, 200, test::PromoServer::SmallPng());
    web->Poll();
    h.StepSeconds(0.3);
    EXPECT_TRUE(Shown(*interstitial));
    EXPECT_TRUE(Picture(*interstitial)->sprite);
    EXPECT_EQ(h.analytics().back(), (engine::AnalyticsEvent{"Cross Promo Show", {{"Game Name", "Pebble"}}}));
    EXPECT_TRUE(h.store().HasKey(OrvoCrossInterstatial::PictureKey));
    EXPECT_EQ(h.store().GetString(OrvoCrossInterstatial::LinkKey), "https://apps.example/p");
}

TEST_F(InterstitialTest, OfflineTheKeptPictureShowsAndOpensItsOwnGame) {
    const auto png = test::PromoServer::SmallPng();
    // The store holds text, so the PNG bytes are kept as Base64. The cast only views the same
    // bytes as unsigned for the encoder.
    h.store().SetString(OrvoCrossInterstatial::PictureKey,
                        engine::EncodeBase64(std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    // Differs from the link of the listed game, so the check on webpage shows which of the two
    // sources was used.
    h.store().SetString(OrvoCrossInterstatial::LinkKey, "https://apps.example/kept");
    h.store().SetInt("Tutorial_Finished_Lobby", 1);
    OrvoCrossInterstatial* interstitial = Start();
    h.StepSeconds(1.1);
    web->FailTransfer(0, "no connection");
    web->Poll();
    EXPECT_TRUE(interstitial->usingMemory);
    EXPECT_EQ(interstitial->webPageBtn->webpage, "https://apps.example/kept");
    h.StepSeconds(2.5);
    EXPECT_TRUE(Shown(*interstitial));
    // The chosen game's link must not replace the kept one, or the old picture would open a
    // different game on the next offline run.
    EXPECT_EQ(h.store().GetString(OrvoCrossInterstatial::LinkKey), "https://apps.example/kept");
}

TEST_F(InterstitialTest, NothingShowsWithoutTheTutorialAfterASceneLoadOrFromABrokenKeptPicture) {
    struct Case {
        const char* what;
        bool tutorialDone;
        bool sceneLoad;
        const char* kept;  // the stored picture; the download fails when set
    };
    // The last two cases fail at different stages: the first text cannot be decoded at all, the
    // second decodes but its bytes are no picture. Both must end in the same warning and a hidden
    // panel.
    const std::vector<Case> cases{{"tutorial not finished", false, false, nullptr},
                                  {"a scene load during the wait", true, true, nullptr},
                                  {"a kept picture that is no Base64", true, false, "%%%"},
                                  {"a kept picture that is no PNG", true, false, "aGVsbG8="}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        h.store().SetInt("Tutorial_Finished_Lobby", c.tutorialDone ? 1 : 0);
        if (c.kept) h.store().SetString(OrvoCrossInterstatial::PictureKey, c.kept);
        OrvoCrossInterstatial* interstitial = Start();
        h.StepSeconds(1.1);
        // The fake transport goes on counting over all cases, so the newest request is this
        // case's. At least one must exist, because the unsigned subtraction would wrap around on
        // zero.
        const std::size_t request = web->Requests().size() - 1;
        if (c.sceneLoad) {
            // Lets a second pass with the request still open, so the scene load falls inside the
            // wait. Even an additive load, which leaves the scene in place, calls the display off.
            h.StepSeconds(1);
            h.world().scenes().sceneLoaded(*h.world().scenes().ActiveScene(), engine::LoadSceneMode::Additive);
        }
        if (c.kept) {
            web->FailTransfer(request, "no connection");
        } else {
            web->Respond(request, 200, test::PromoServer::SmallPng());
        }
        web->Poll();
        // Far longer than the waits after which the other tests see the panel, so a late
        // appearance would be caught too.
        h.StepSeconds(12);
        EXPECT_FALSE(Shown(*interstitial));
        if (c.kept) {
            EXPECT_TRUE(log.ContainsPart("the kept picture cannot be shown"));
        }
        // The old interstitial is removed before the static state is reset, so it cannot react to
        // the list that the next Start delivers.
        h.world().Destroy(&interstitial->object());
        h.Step();
        engine::StaticState::ResetAll();
    }
}

}  // namespace
