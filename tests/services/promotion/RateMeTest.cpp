/*
 * Checks how the two answers to a rating request are carried out. Agreeing stores the rated mark
 * and opens the store page found in the settings; refusing stores the same mark and opens nothing.
 * The fixture puts a fake browser and blank settings into the service registry, and the tests fill
 * in page addresses before they call the component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/popups/PopUpManager.h"
#include "engine/platform/FakeBrowser.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/PrefStore.h"
#include "engine/util/Services.h"
#include "services/promotion/RateMe.h"
#include "support/Harness.h"

namespace {

class RateMeTest : public ::testing::Test {
protected:
    RateMeTest() {
        // The members declared below are initialised before this body runs, so the harness stands
        // and both pointers are filled by the time they are installed.
        engine::Services::Install<engine::Browser>(browser);
        engine::Services::Install<engine::Settings>(settings);
        rateMe = h.Create("RateMe")->AddComponent<RateMe>();
    }

    test::Harness h;
    std::shared_ptr<engine::FakeBrowser> browser = std::make_shared<engine::FakeBrowser>();
    std::shared_ptr<engine::Settings> settings = std::make_shared<engine::Settings>();
    RateMe* rateMe = nullptr;
};

TEST_F(RateMeTest, RatingNowOpensTheStorePageOfThisPlatformAndEndsTheOffers) {
    settings->storePageAndroid = "https://play.example/mirthhoofs";
    settings->storePageIos = "https://apps.example/mirthhoofs";
    rateMe->RateNow();
    EXPECT_EQ(h.store().GetInt(RateMe::RatedKey), 1);
    // Stops here on an empty list, because the next check reads element 0.
    ASSERT_EQ(browser->Opened().size(), 1u);
    EXPECT_EQ(browser->Opened()[0], "https://apps.example/mirthhoofs") << "the desktop takes the other platforms' page";
}

TEST_F(RateMeTest, WithoutAStorePageTheAnswerIsKeptAndNothingOpens) {
    rateMe->RateNow();
    EXPECT_EQ(h.store().GetInt(RateMe::RatedKey), 1);
    EXPECT_TRUE(browser->Opened().empty());
    EXPECT_TRUE(h.log().Contains("RateMe: no store page is set; the rating is kept and nothing opens."));
}

TEST_F(RateMeTest, RefusingEndsTheOffersWithoutOpeningAnything) {
    settings->storePageIos = "https://apps.example/mirthhoofs";
    rateMe->NoRate();
    EXPECT_EQ(h.store().GetInt(RateMe::RatedKey), 1);
    EXPECT_TRUE(browser->Opened().empty());
}

}  // namespace
