// The room selector over a store the player edited by hand: each bad value reads as the game's
// default, the selector writes nothing back and never stops.
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/localisation/LanguageWizard.h"
#include "core/popups/PopUpManager.h"
#include "core/save/DateEvents.h"
#include "core/widgets/OrvoDropDown.h"
#include "engine/store/PrefStore.h"
#include "engine/store/TrustedClock.h"
#include "engine/ui/Label.h"
#include "progression/LevelPage.h"
#include "progression/RoomSelectorUI.h"
#include "rooms/status/DoggoUI.h"

namespace {

using Edits = std::vector<std::pair<std::string, engine::PrefValue>>;

// A date the player typed: named in the date index, its text as it stands.
Edits TypedDate(const std::string& key, const std::string& text) {
    // The index entry is always number 0, so a case can hold one typed date: a second one would
    // overwrite the first one's entry and leave its key out of the index.
    return {{std::string(DateEvents::IndexKey) + "0", key}, {key, text}};
}
// The left list is taken by value, so shared lists such as kRoom1Owned stay as they are. Edits are
// applied in order, and the right-hand ones win where a key repeats.
Edits operator+(Edits a, const Edits& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The store as the player left it, then the game started over it.
template <class Case>
class HandEditedStore : public GameSceneTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // The edits must be in the store before the base SetUp, which starts the game over it.
        // Each value goes in under its own type, so the text "1" stays text and is not turned into
        // the number 1.
        for (const auto& [key, value] : this->GetParam().edits) {
            if (const auto* i = std::get_if<std::int32_t>(&value)) h.store().SetInt(key, *i);
            if (const auto* f = std::get_if<float>(&value)) h.store().SetFloat(key, *f);
            if (const auto* s = std::get_if<std::string>(&value)) h.store().SetString(key, *s);
        }
        GameSceneTest::SetUp();
    }
    std::map<std::string, engine::PrefValue> Stored() {
        std::map<std::string, engine::PrefValue> all;
        // The snapshot keeps type as well as value, so a key rewritten from text to a number would
        // count as a change. The map sorts by key, so the order of Keys() plays no part.
        for (const std::string& key : h.store().Keys()) all[key] = *h.store().Value(key);
        return all;
    }
    RoomSelectorUI& Open() {
        engine::SceneObject* window = PopUpManager::instance->roomUI.Get();
        PopUpManager::instance->OpenPopUp(window);
        h.StepSeconds(0.5);
        return *window->GetComponent<RoomSelectorUI>();
    }
    // Every page drawn and left to run a while.
    void PageThrough(RoomSelectorUI& selector) {
        // The limit itself is included, as it is the coming-soon page. The 1.2 seconds give a
        // countdown time to pass a whole second on each page.
        for (int page = 0; page <= LevelPage::PageLimit; ++page) {
            selector.ForcePage(page);
            selector.UpdatePage(page);
            h.StepSeconds(1.2);
        }
    }
    bool Warned(const std::string& fragment) const {
        for (const auto& line : h.log().Lines()) {
            // Lines below warning level do not count, even if they contain the fragment.
            if (line.level >= engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

struct RoomKeysCase {
    const char* what;
    Edits edits;
    // The kinds expected of pages 1 and 2 once the edits are read.
    RoomSelectorUI::PageKind room1, room2;
    const char* warning;  // names the key read as its default, or empty
};
using RoomKeys = HandEditedStore<RoomKeysCase>;
// GoogleTest finds this by the argument's type and prints the case name instead of the raw bytes
// of the struct; it has to stay in the struct's namespace.
void PrintTo(const RoomKeysCase& c, std::ostream* os) { *os << c.what; }

TEST_P(RoomKeys, ReadAsTheirDefaults) {
    RoomSelectorUI& selector = Open();
    // Taken after opening, so writes made while the game starts or the window opens are not held
    // against the selector; paging is what must leave the store alone.
    const auto before = Stored();
    PageThrough(selector);
    for (int page = 0; page <= LevelPage::PageLimit; ++page) {
        selector.UpdatePage(page);
        for (const auto& gem : selector.gemCounBG) EXPECT_FALSE(Shown(gem)) << page;
    }
    EXPECT_EQ(RoomSelectorUI::KindOf(1), GetParam().room1);
    EXPECT_EQ(RoomSelectorUI::KindOf(2), GetParam().room2);
    EXPECT_EQ(RoomSelectorUI::KindOf(LevelPage::PageLimit), RoomSelectorUI::PageKind::ComingSoon);
    EXPECT_EQ(selector.DropDown->buttons.size(), 3u);
    // An empty text means the case makes no claim about warnings, not that none may appear.
    if (*GetParam().warning) {
        EXPECT_TRUE(Warned(GetParam().warning));
    }
    EXPECT_EQ(Stored(), before) << "the selector writes nothing";
}

using Kind = RoomSelectorUI::PageKind;
// A room flag that is text or a fraction reads as not owned, even when it looks like 1, while a
// whole number other than 0, such as -4 or 7, owns the room. Keys for rooms -1, 3 and 99 change
// nothing, and page 3 stays the coming-soon page although Room_3 is set. The closing lambda uses
// each case's name as its test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Selector, RoomKeys,
    ::testing::Values(
        RoomKeysCase{"OwnedFlagAsText", {{"Room_1", std::string("1")}}, Kind::Locked, Kind::Locked, "Room_1"},
        RoomKeysCase{"OwnedFlagAsAFraction", {{"Room_2", 1.0f}}, Kind::Locked, Kind::Locked, "Room_2"},
        RoomKeysCase{"AnyOtherWholeNumberOwnsTheRoom", {{"Room_1", -4}, {"Room_2", 7}}, Kind::Unlocked, Kind::Unlocked, ""},
        RoomKeysCase{"RoomsTheGameDoesNotHave", {{"Room_3", 1}, {"Room_-1", 1}, {"Room_99", 1}}, Kind::Locked, Kind::Locked, ""},
        RoomKeysCase{"SecretGemsOutOfRangeOrAsText",
                     {{"SecretGems_R0_S0", std::string("1")}, {"SecretGems_R0_S-1", 1}, {"SecretGems_R0_S99", 1},
                      {"SecretGems_R9_S0", 1}, {"SecretGems_R1_S0", 5}},
                     Kind::Locked, Kind::Locked, ""}),
    [](const auto& info) { return std::string(info.param.what); });

// Room 1 is owned and its pet's trip stands as typed.
struct PetCase {
    const char* what;
    Edits edits;
    // What page 1 should show: the pet's figure, the time left, and the marks of a pet that has
    // returned. In these cases the figure and the countdown exclude each other.
    bool figure, countdown, back;
    const char* warning;  // names the key read as its default, or empty
};
using PetStatus = HandEditedStore<PetCase>;
void PrintTo(const PetCase& c, std::ostream* os) { *os << c.what; }

TEST_P(PetStatus, ReadsAsTheGamesDefault) {
    const PetCase& c = GetParam();
    RoomSelectorUI& selector = Open();
    const auto before = Stored();
    PageThrough(selector);
    // PageThrough ends on the coming-soon page, so room 1 has to be centred again before its
    // elements are read.
    selector.ForcePage(1);
    selector.UpdatePage(1);
    h.StepSeconds(1.2);

    EXPECT_EQ(Shown(engine::RefTo(&selector.uiDog->object())), c.figure);
    // Pet 0 is expected in each case, because an active pet of 99, -1 or the text "3" falls back
    // to it.
    EXPECT_EQ(selector.uiDog->zarvikID, 0);
    EXPECT_EQ(Shown(selector.counter), c.countdown);
    EXPECT_EQ(Shown(selector.uiDogAlert), c.back);
    EXPECT_EQ(Shown(selector.roomAlert), c.back);
    EXPECT_EQ(Shown(selector.PageAlerts[1]), c.back);
    const std::string name = LanguageWizard::GetGameRoomName(1);
    EXPECT_EQ(selector.DropDown->buttons[1]->label->text(), c.back ? "<sprite=34> " + name : name);
    if (c.countdown) {
        const std::string left = selector.counterTxt->text();
        // A return date at the end of year 9999 leaves a very long count of seconds. The text must
        // have room for its digits, and a minus sign would mean the count had overflowed.
        EXPECT_GT(left.size(), 10u) << left;
        EXPECT_EQ(left.find('-'), std::string::npos) << left;
        EXPECT_EQ(left.back(), 's') << left;
    }
    if (*c.warning) {
        EXPECT_TRUE(Warned(c.warning));
    }
    EXPECT_EQ(Stored(), before) << "the selector writes nothing";
}

const Edits kRoom1Owned = {{"Room_1", 1}};
const Edits kAway = {{"IsStealingAtRoom_1", 1}};
constexpr const char* kFuture = "2999-01-01T00:00:00.000000Z";
// With a valid trip flag this date would mean a returned pet with its alerts. The bad-flag cases
// use it so that a flag wrongly taken as a trip would show.
constexpr const char* kPast = "2000-01-01T00:00:00.000000Z";

// Only 1 marks a trip: the text "1", -2 and 7 are each reported and read as no trip, so the figure
// stays at home. A date that cannot be read also leaves the pet at home, whereas one far ahead is
// valid and gives a running countdown with no warning expected. The last three cases have no trip
// and test only the active pet's id.
INSTANTIATE_TEST_SUITE_P(
    Selector, PetStatus,
    ::testing::Values(
        PetCase{"TripFlagAsText", kRoom1Owned + Edits{{"IsStealingAtRoom_1", std::string("1")}} + TypedDate("SteallingRoom_1", kPast),
                true, false, false, "IsStealingAtRoom_1"},
        PetCase{"TripFlagBelowZero", kRoom1Owned + Edits{{"IsStealingAtRoom_1", -2}} + TypedDate("SteallingRoom_1", kPast),
                true, false, false, "IsStealingAtRoom_1"},
        PetCase{"TripFlagAboveOne", kRoom1Owned + Edits{{"IsStealingAtRoom_1", 7}} + TypedDate("SteallingRoom_1", kPast), true,
                false, false, "IsStealingAtRoom_1"},
        PetCase{"ReturnDateThatIsNoDate", kRoom1Owned + kAway + TypedDate("SteallingRoom_1", "next tuesday"), true, false, false,
                "SteallingRoom_1"},
        PetCase{"ReturnDateFarAhead", kRoom1Owned + kAway + TypedDate("SteallingRoom_1", "9999-12-31T23:59:59.000000Z"), false, true,
                false, ""},
        PetCase{"ActivePetPastTheRoomsPets", kRoom1Owned + Edits{{"ActiveDogAtRoom_1", 99}}, true, false, false, "ActiveDogAtRoom_1"},
        PetCase{"ActivePetBelowZero", kRoom1Owned + Edits{{"ActiveDogAtRoom_1", -1}}, true, false, false, "ActiveDogAtRoom_1"},
        PetCase{"ActivePetAsText", kRoom1Owned + Edits{{"ActiveDogAtRoom_1", std::string("3")}}, true, false, false,
                "ActiveDogAtRoom_1"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
