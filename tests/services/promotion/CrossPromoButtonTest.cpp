/*
 * Sends the same animation event to a button twice, first without a promotion in the scene, which
 * leaves a log message, and then with one, which shows its banners and records an analytics event.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/HideShowGO.h"
#include "engine/anim/AnimationHooks.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/Log.h"
#include "services/promotion/OrvoCrossActions.h"
#include "support/Harness.h"

namespace {

// The interface's show/hide button that asks for the maker's banners reaches the promotion.
TEST(CrossPromoButton, ShowsTheBannersOfTheScenesPromotionAndSaysSo) {
    test::Harness h;
    engine::SceneObject* button = h.Create("MoreGames");
    button->AddComponent<HideShowGO>();
    engine::AnimationHooks::Send(*button, {.function = "ShowCrossPromo"});
    EXPECT_TRUE(h.log().Contains("HideShowGO: no promotion in the scene to show its banners"));

    engine::SceneObject* banners = h.Create("Banners");
    banners->SetActive(false);
    engine::SceneObject* promotion = h.Create("CrossActions");
    // Kept inactive until its banners are assigned, so the promotion goes live fully set up.
    promotion->SetActive(false);
    promotion->AddComponent<OrvoCrossActions>()->crossPromoBanners = banners->ref();
    promotion->SetActive(true);
    engine::AnimationHooks::Send(*button, {.function = "ShowCrossPromo"});
    EXPECT_TRUE(banners->activeSelf());
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(h.analytics().empty());
    EXPECT_EQ(h.analytics().back().name, "Banner Promo Show");
}

}  // namespace
