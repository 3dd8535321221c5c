/*
 * Pins the exact key texts under which the typed save functions store their values, and what the
 * getters answer for missing, mistyped or unknown entries. A key is built from an enumerator's
 * name, with an id behind it for fixed keys, or from two names each followed by its id for pairs.
 * The tests write through OrvoSave and then list the store's keys directly, so an error shared by
 * setter and getter still shows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/save/FreshStore.h"
#include "core/save/OrvoSave.h"
#include "engine/util/Log.h"

namespace {

using test::FreshStore;
using Int = OrvoSaveNames::IntKeys;
using Fixed = OrvoSaveNames::FixedIntKeys;
using Mixed = OrvoSaveNames::MixedKeys;

using SaveKeys = FreshStore;

// One write and the single key it must leave behind.
struct KeyCase {
    std::function<void()> write;
    std::string key;
};

// The key texts are what players' stores hold: each write lands under exactly this key.
TEST_F(SaveKeys, EveryKeyShapeWritesItsExactText) {
    // A fixed key is the name followed by the id, and a negative id simply keeps its sign. A pair
    // joins two such parts: CatMemento with 3 and 7 becomes Cat_3 plus Mementos_7.
    const std::vector<KeyCase> cases = {
        {[] { OrvoSave::SetInt(Int::gold, 1); }, "gold"},
        {[] { OrvoSave::SetInt(Int::gems, 1); }, "gems"},
        {[] { OrvoSave::SetInt(Int::fish, 1); }, "fish"},
        {[] { OrvoSave::SetInt(Int::TravelTimes, 1); }, "TravelTimes"},
        {[] { OrvoSave::SetFloat(OrvoSaveNames::FloatKeys::NonsenseFloat, 1); }, "NonsenseFloat"},
        {[] { OrvoSave::SetString(OrvoSaveNames::StringKeys::UserName, "x"); }, "UserName"},
        {[] { OrvoSave::SetFixedFloat(OrvoSaveNames::FixedFloatKeys::CatSlotTotalSeconds_, 1, 2); },
         "CatSlotTotalSeconds_1"},
        {[] { OrvoSave::SetDate(OrvoSaveNames::FixedStringKeys::CatTimer_, 2, "x"); }, "CatTimer_2"},
        {[] { OrvoSave::SetFixedInt(Fixed::Room_, -1, 1); }, "Room_-1"},
        {[] { OrvoSave::SetFixedInt(static_cast<Fixed>(40), 2, 1); }, "402"},  // no member: its number
        {[] { OrvoSave::SetPairedIntValue(Mixed::CatMemento, 3, 7, 1); }, "Cat_3Mementos_7"},
        {[] { OrvoSave::SetPairedIntValue(Mixed::CatSlotItemList, 1, 2, 1); }, "Cat_1CatSlotStealType_2"},
        {[] { OrvoSave::SetPairedIntValue(Mixed::CatSlotItemValue, 1, 2, 1); }, "Cat_1CatSlotStealValue_2"},
        {[] { OrvoSave::SetPairedIntValue(Mixed::RoomItem, 5, 0, 1); }, "Room_5Item_0"},
        {[] { OrvoSave::SetPairedIntValue(Mixed::Wereables, 2, 4, 1); }, "Wereable_2ID_4"},
        {[] { OrvoSave::SetPairedIntValue(Mixed::DogRoom, 0, 1, 1); }, "Room_0DOGID_1"},
    };
    for (const auto& c : cases) {
        store->DeleteAll();
        c.write();
        // Comparing the whole key list also proves that the write left no second key; the
        // DeleteAll above is what makes that possible.
        EXPECT_EQ(store->Keys(), std::vector<std::string>{c.key});
    }
}

// The list's order is the enumeration's order, since its position is cast to the enumerator.
// Inserting or moving a member shifts the names after it and fails here, as does a changed
// spelling.
TEST_F(SaveKeys, EveryFixedIntNameIsSpelledAsStored) {
    const std::vector<std::string> names = {
        "Item_",
        "Cat_",
        "Mementos_",
        "Room_",
        "CatSlotFilled_",
        "CatSlotStealValue_",
        "CatSlotSkinID_",
        "CatSlotStealType_",
        "CatSlotUnlock_",
        "CatSlotRoomOrigin_",
        "CatSlotListCount_",
        "Wereable_",
        "ID_",
        "CatHat_",
        "CatMask_",
        "CatNeck_",
        "CatShoes_",
        "DOGID_",
    };
    // The position doubles as the stored value, so a getter that read another member's key would
    // not return it.
    for (int value = 0; value < static_cast<int>(names.size()); ++value) {
        store->DeleteAll();
        OrvoSave::SetFixedInt(static_cast<Fixed>(value), 7, value);
        EXPECT_EQ(store->Keys(), std::vector<std::string>{names[value] + "7"});
        EXPECT_EQ(OrvoSave::GetFixedInt(static_cast<Fixed>(value), 7), value);
    }
}

// Swapping the ids gives a different key: 5 and 0 make Room_5Item_0, while 0 and 5 would make
// Room_0Item_5. Room_5 is the beginning of the paired key but remains a separate entry with its
// own value.
TEST_F(SaveKeys, PairedIdsKeepTheirOrderAndNeverMeetAFixedKey) {
    OrvoSave::SetPairedIntValue(Mixed::RoomItem, 5, 0, 1);
    OrvoSave::SetFixedInt(Fixed::Room_, 5, 2);

    EXPECT_EQ(OrvoSave::GetPairedIntValue(Mixed::RoomItem, 5, 0), 1);
    EXPECT_EQ(OrvoSave::GetPairedIntValue(Mixed::RoomItem, 0, 5), 0);
    EXPECT_FALSE(OrvoSave::HasPairedIntValue(Mixed::RoomItem, 0, 5));
    EXPECT_TRUE(OrvoSave::HasPairedIntValue(Mixed::RoomItem, 5, 0));
    EXPECT_EQ(OrvoSave::GetFixedInt(Fixed::Room_, 5), 2);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"Room_5", "Room_5Item_0"}));
}

// GetFixedInt gives 0 in both cases, so code that must know whether something was ever saved has
// to ask HasFixedInt.
TEST_F(SaveKeys, HasTellsAStoredZeroFromAMissingKey) {
    EXPECT_FALSE(OrvoSave::HasFixedInt(Fixed::Cat_, 3));
    EXPECT_EQ(OrvoSave::GetFixedInt(Fixed::Cat_, 3), 0);
    OrvoSave::SetFixedInt(Fixed::Cat_, 3, 0);
    EXPECT_TRUE(OrvoSave::HasFixedInt(Fixed::Cat_, 3));
    EXPECT_EQ(OrvoSave::GetFixedInt(Fixed::Cat_, 3), 0);
}

// Missing values read as 0, 0.0 or an empty text.
TEST_F(SaveKeys, MissingOrMistypedValuesReadAsDefaults) {
    EXPECT_EQ(OrvoSave::GetInt(Int::gold), 0);
    EXPECT_EQ(OrvoSave::GetFloat(OrvoSaveNames::FloatKeys::NonsenseFloat), 0.0f);
    EXPECT_EQ(OrvoSave::GetString(OrvoSaveNames::StringKeys::UserName), "");
    EXPECT_EQ(OrvoSave::GetDate(OrvoSaveNames::FixedStringKeys::CatTimer_, 0), "");
    EXPECT_EQ(OrvoSave::GetFixedFloat(OrvoSaveNames::FixedFloatKeys::CatSlotTotalSeconds_, 0), 0.0f);

    // Types are not converted: the text "120" is not read as an int, nor the int 3 as a float. A
    // key stored under another type therefore reads as if it were missing.
    store->SetString("gold", "120");
    store->SetInt("NonsenseFloat", 3);
    EXPECT_EQ(OrvoSave::GetInt(Int::gold), 0);
    EXPECT_EQ(OrvoSave::GetFloat(OrvoSaveNames::FloatKeys::NonsenseFloat), 0.0f);
}

// Unlike a fixed key, where an unknown value falls back to its number as in "402" above, an
// unknown pair has no key at all. The setter writes nothing, the getters answer 0 and false, and
// each of the three calls logs its own warning.
TEST_F(SaveKeys, APairThatIsNoMemberIsWarnedAboutAndTouchesNothing) {
    engine::LogCapture log;
    const auto unknown = static_cast<Mixed>(6);
    OrvoSave::SetPairedIntValue(unknown, 1, 2, 3);
    EXPECT_EQ(OrvoSave::GetPairedIntValue(unknown, 1, 2), 0);
    EXPECT_FALSE(OrvoSave::HasPairedIntValue(unknown, 1, 2));

    EXPECT_TRUE(store->Keys().empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>(3, "OrvoSave: MixedKeys 6 names no key pair."));
}

}  // namespace
