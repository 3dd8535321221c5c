/*
 * Checks that a DisableOnStat component raises its event each time its object is shown while the
 * loaded room has all 15 pets, and stays quiet for a smaller roster or another stat. The event
 * reaches its target by method name, so Counter::Count has to be registered as "Count" before an
 * offer is shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationHooks.h"
#include "engine/calls/SceneCall.h"
#include "engine/scene/SceneObject.h"
#include "rooms/DisableOnStat.h"
#include "rooms/trips/RoomFixture.h"

namespace {

// The one-more-pet offer puts itself away when the loaded room's roster is full.
class SoldOutOffer : public RoomFixture {
protected:
    // How often the offer asked to be put away when shown.
    int AskedAway(eDataStat stat) {
        // The offer stays inactive until its stat and event are set, so the component does not run
        // with unset fields. It is then shown, hidden and shown again, which makes two showings: a
        // full roster must give a count of 2.
        engine::SceneObject* offer = game.Create("Offer");
        offer->SetActive(false);
        engine::SceneObject* hider = game.Create("Hider");
        hider->AddComponent<Counter>();
        auto* check = offer->AddComponent<DisableOnStat>();
        check->stat = stat;
        check->DisableEvent = {{.target = hider->ref(), .method = "Count"}};
        offer->SetActive(true);
        offer->SetActive(false);
        offer->SetActive(true);
        return hider->GetComponent<Counter>()->count;
    }
    struct Counter : engine::Component {
        void Count() { ++count; }
        int count = 0;
    };
};

TEST_F(SoldOutOffer, AFullRosterAsksEveryTimeTheOfferShowsAndAnyOtherDoesNot) {
    engine::AnimationHooks::Register<Counter>("Count", &Counter::Count);
    struct Case {
        int owned;
        eDataStat stat;
        int asked;
    };
    for (const Case c : {Case{14, eDataStat::CatsLimit, 0}, Case{15, eDataStat::CatsLimit, 2},
                         Case{15, eDataStat::Items, 0}}) {
        // The loop removes no keys between cases, so the owned count must not fall from one case
        // to the next: 14 first, then 15.
        for (int pet = 0; pet < c.owned; ++pet) prefs().SetInt("Room_" + std::to_string(pet) + "DOGID_1", 1);
        LoadRoom(1);
        EXPECT_EQ(AskedAway(c.stat), c.asked) << c.owned << " owned";
    }
}

}  // namespace
