// A pet's profile over the game scene: stepping through the owned pets, renaming, and making the
// shown pet the room's active one.
#include <string>
#include <vector>

#include "core/localisation/LanguageWizard.h"
#include "core/save/DateEvents.h"
#include "e2e/scene/GameSceneFixture.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "pets/CatInfoWindow.h"
#include "rooms/Doggo.h"
#include "rooms/ItemManager.h"
#include "rooms/status/SceneNameManager.h"
#include "shell/CanvasManager.h"

namespace {

// Keeps the profile window and its name field at hand for the tests, both borrowed from the scene
// that the base fixture builds. A test marks pets as owned, shows one, then drives the window's
// methods directly and reads the result from the window, the field or the store.
class PetProfile : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // A failed ASSERT in the base SetUp ends that function alone, so without this check the
        // lookups below would run on a scene that was not built.
        if (HasFatalFailure()) return;
        window = Find("MainCanvas/CatInfo")->GetComponent<CatInfoWindow>();
        ASSERT_NE(window, nullptr);
        field = window->nameLabel.Get();
        ASSERT_NE(field, nullptr);
    }
    // Adds to the owned pets and takes none away, so ownership piles up over the cases of a test.
    void Own(const std::vector<int>& pets) {
        for (int pet : pets) ItemManager::UnlockDog(pet, 0);
    }
    void Show(int pet) {
        CanvasManager::instance->EnableCatInfo(pet);
        h.Step();
    }
    bool ChooseOn() { return window->choseDogBTN->interactable; }
    // Hands the text to SetName by a direct call after filling the field, so the rename does not
    // depend on how the field reports the end of typing.
    void Type(const std::string& text) {
        field->SetText(text);
        window->SetName(text);
    }

    CatInfoWindow* window = nullptr;
    engine::InputField* field = nullptr;
};

// With 0, 3 and 7 owned, a step of 1 from 7 wraps to 0 and a step of -1 from 0 wraps to 7. Pet 5
// is shown without being owned: a step of 1 from it lands on 0 and a step of -1 on 3, the same as
// counting from index -1 in a list of three, where -2 wraps to index 1.
TEST_F(PetProfile, TheArrowsStepThroughTheOwnedPetsAndWrap) {
    struct Case {
        std::vector<int> owned;
        int shown, step, next;
    };
    // Pets once owned stay owned: the cases with pet 0 alone come first.
    for (const Case& c : {Case{{}, 0, 1, 0}, Case{{}, 0, -1, 0}, Case{{3, 7}, 7, 1, 0}, Case{{3, 7}, 0, -1, 7},
                          Case{{3, 7}, 3, 1, 7}, Case{{3, 7}, 5, 1, 0}, Case{{3, 7}, 5, -1, 3}}) {
        SCOPED_TRACE(std::to_string(c.shown) + " by " + std::to_string(c.step));
        Own(c.owned);
        Show(c.shown);
        window->ChangeDog(c.step);
        EXPECT_EQ(window->ID, c.next);
        EXPECT_EQ(field->text(), LanguageWizard::GetDogName(c.next, 0));
    }
}

TEST_F(PetProfile, ARenameIsKeptOnlyWhenItIsNotBlankAndNew) {
    int heard = 0;
    const engine::Connection listening = CatInfoWindow::NameChanged.Connect([&](CatInfoWindow&) { ++heard; });
    Show(0);
    const std::string before = field->text();
    const std::string key = CatInfoWindow::CustomNameKey(0, 0);
    // The last entry holds a no-break space and an ideographic space, which a trim that knows just
    // the ASCII blanks would let through as a name.
    for (const char* typed : {"", "   ", "\t \n", "\u00a0\u3000"}) {
        SCOPED_TRACE(std::string("typed '") + typed + "'");
        Type(typed);
        EXPECT_EQ(field->text(), before) << "the field shows the pet's name again";
        EXPECT_FALSE(h.store().HasKey(key)) << "the name keeps following the language";
    }
    // Typing the name already shown is no rename, so it must neither store a custom name nor raise
    // NameChanged. The count of 0 below covers this and the blank entries together.
    Type(before);
    EXPECT_FALSE(h.store().HasKey(key));
    EXPECT_EQ(heard, 0);

    Type("Biscuit");
    EXPECT_EQ(h.store().GetString(key), "Biscuit");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(LanguageWizard::GetDogName(0, 0), "Biscuit");
}

TEST_F(PetProfile, TheActivePetsNameTagFollowsARename) {
    SceneNameManager* tag = SceneNameManager::instance.Get();
    ASSERT_NE(tag, nullptr);
    // Puts the active pet on the tag first. After the rename the tag is not set again by the test,
    // so the new text has to reach it through the rename itself.
    tag->SetName(Doggo::instance->GetDog());
    Show(Doggo::instance->GetDog());
    Type("Biscuit");
    EXPECT_EQ(tag->sceneNameTxt->text(), "Biscuit");
}

TEST_F(PetProfile, AHandEditedNameShowsAsPlainTextCutToTheFieldsLimit) {
    const std::string stored = "<color=red>Rex</color> the longest name<sprite=3>";
    // Written straight to the store, so the name skips whatever SetName does to typed text and is
    // met for the first time when the window shows it.
    h.store().SetString(CatInfoWindow::CustomNameKey(0, 0), stored);
    Show(0);
    // A limit of 0 would make the expected text below an empty string, so the comparison would no
    // longer show a cut.
    ASSERT_GT(field->characterLimit, 0);
    // The stored name is plain ASCII, so cutting by bytes here gives the same result as cutting by
    // characters.
    EXPECT_EQ(field->text(), stored.substr(0, field->characterLimit));
    EXPECT_FALSE(field->textComponent->richText) << "a typed name is drawn as it stands";
}

TEST_F(PetProfile, OnlyAnOwnedPetOtherThanTheActiveOneCanBeChosenAndNotDuringATrip) {
    Own({3});
    const int active = Doggo::instance->GetDog();
    ASSERT_EQ(active, 0);
    // Read once, so that the trip ends of all cases are measured from one moment. The 600 seconds
    // on either side are far more than the few steps the loop takes.
    const engine::DateTime now = engine::TrustedTime().Now();
    struct Case {
        const char* what;
        int pet;
        int tripEndsIn;  // seconds from now; 0 for no trip
        bool on;
    };
    for (const Case& c : {Case{"the active pet", 0, 0, false}, Case{"another owned pet", 3, 0, true},
                          Case{"a pet not owned", 5, 0, false}, Case{"a trip under way", 3, 600, false},
                          Case{"a trip that ended", 3, -600, true}}) {
        SCOPED_TRACE(c.what);
        // The return date goes in before the window opens, so that opening it already meets the
        // case's trip. Each case overwrites the same key, and a default date clears the trip of
        // the case before.
        DateEvents::UpdateDatePair(CatTravelController::ReturnDateKey(0), c.tripEndsIn == 0 ? engine::DateTime{} : now.AddSeconds(c.tripEndsIn));
        Show(c.pet);
        EXPECT_EQ(ChooseOn(), c.on);
    }
}

TEST_F(PetProfile, ChoosingClosesThePopUpsAndMakesThePetActive) {
    Own({3});
    ASSERT_TRUE(h.Tap("AlbumButton"));
    // The wait gives the album time to open before a slot in it is tapped; the wait after the next
    // tap does the same for the profile.
    h.StepSeconds(0.3);
    ASSERT_TRUE(h.Tap("AlbumSlot1"));
    h.StepSeconds(0.3);
    ASSERT_EQ(window->ID, 3);
    ASSERT_TRUE(ChooseOn());
    ASSERT_TRUE(h.Tap("ChooseDog"));
    h.StepSeconds(0.5);
    EXPECT_EQ(Doggo::instance->GetDog(), 3);
    // The choice has to reach the store as well as the running pet, or it would be lost on the
    // next start.
    EXPECT_EQ(h.store().GetInt(Doggo::ActiveDogKey(0)), 3);
    EXPECT_FALSE(Find("MainCanvas/CatLog")->activeSelf());
    EXPECT_FALSE(window->object().activeSelf());
}

}  // namespace
