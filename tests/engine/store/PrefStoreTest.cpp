// The preference semantics the game relies on, run against both stores: the file store must behave
// exactly like the memory store the other tests use.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "support/TempFolder.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/store/PrefTransaction.h"
#include "engine/store/SqlitePrefStore.h"
#include "engine/util/Log.h"

namespace {

using engine::PrefStore;
using engine::PrefTransaction;
using engine::PrefValue;

// A backend offers a store and a Reopen that stands for ending the program and starting it again.
struct MemoryStore {
    std::unique_ptr<PrefStore> store = std::make_unique<engine::MemoryPrefStore>();
    void Reopen() {}  // nothing outlives the object, so the same one goes on
};

struct SqliteStore {
    // Declared before the store: Open needs the path while the members are being initialised, and
    // on destruction the store closes its file before the folder goes.
    test::TempFolder folder;
    std::unique_ptr<PrefStore> store = Open();
    std::unique_ptr<PrefStore> Open() { return engine::SqlitePrefStore::OpenInFolder(folder.Path()); }
    void Reopen() {
        // The old store is closed first. Assigning the new one directly would open the file a
        // second time while the old store still held it.
        store.reset();
        store = Open();
    }
};

template <class Backend>
class PrefStoreSemantics : public testing::Test {
protected:
    // Ask again after a Reopen: the file backend then has a new store object, and a reference
    // taken earlier dangles.
    PrefStore& Store() { return *backend.store; }
    void Reopen() { backend.Reopen(); }
    Backend backend;
};

using Backends = testing::Types<MemoryStore, SqliteStore>;
// Each TYPED_TEST below runs once per backend, so a difference between the stores fails under one
// of the two.
TYPED_TEST_SUITE(PrefStoreSemantics, Backends);

struct StoredCase {
    std::string key;
    PrefValue value;
};

std::vector<StoredCase> Cases() {
    using L = std::numeric_limits<float>;
    // Values that a careless round trip would change: the ends of the integer range, floats that a
    // short decimal text would round, the sign of zero, the bits of a NaN, and a text with a zero
    // byte inside, which a C string would cut after "a". The empty key is as valid as the others.
    return {
        {"gold", std::int32_t{120}},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"Zero", std::int32_t{0}},
        {"NonsenseFloat", 17.5f},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"Denormal", L::denorm_min()},
        {"Largest", L::max()},
        {"Infinity", -L::infinity()},
        {"NaNWithPayload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"UserName", std::string("Mirtha")},
        {"EmptyText", std::string()},
        {"Unicode", std::string("Ünïcödé 猫 ✓ น้ำ")},
        {"EmbeddedZero", std::string("a\0b", 3)},
        {"Long", std::string(20000, 'x')},
        {"Robert'); DROP TABLE prefs;--", std::int32_t{7}},
        {"it's \"quoted\" ?1 %_*", std::string("' OR '1'='1")},
        {"", std::int32_t{3}},
        {" spaced key ", 2.5f},
        {"ключ", std::string("значение")},
    };
}

// Bit-exact: -0.0 and NaN payloads must come back as they went in.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Checks one key against its expected value: the matching get returns it, the others their default.
void ExpectStored(const PrefStore& store, const StoredCase& c) {
    // Names the key in each failure below, as the same checks run for all cases.
    SCOPED_TRACE("key \"" + c.key + "\"");
    EXPECT_TRUE(store.HasKey(c.key));
    const bool isInt = std::holds_alternative<std::int32_t>(c.value);
    const bool isFloat = std::holds_alternative<float>(c.value);
    const bool isString = std::holds_alternative<std::string>(c.value);
    // No case stores 77, 7.5 or "fallback", so a default that comes back cannot be mistaken for
    // the stored value.
    EXPECT_EQ(store.GetInt(c.key, 77), isInt ? std::get<std::int32_t>(c.value) : 77);
    EXPECT_TRUE(SameBits(store.GetFloat(c.key, 7.5f), isFloat ? std::get<float>(c.value) : 7.5f));
    EXPECT_EQ(store.GetString(c.key, "fallback"), isString ? std::get<std::string>(c.value) : "fallback");
}

// The variant holds one type at a time, so exactly one of these sets runs.
void Set(PrefStore& store, const std::string& key, const PrefValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) store.SetInt(key, *number);
    if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
}

TYPED_TEST(PrefStoreSemantics, ValuesComeBackExactlyAndOtherTypesReadTheDefault) {
    const std::vector<StoredCase> cases = Cases();
    // All writes come before the reopen, so the file store has to read every value back from disk.
    for (const StoredCase& c : cases) Set(this->Store(), c.key, c.value);
    this->Reopen();

    std::vector<std::string> expectedKeys;
    for (const StoredCase& c : cases) {
        ExpectStored(this->Store(), c);
        expectedKeys.push_back(c.key);
    }
    // Keys full of SQL are stored verbatim and touch nothing else.
    std::sort(expectedKeys.begin(), expectedKeys.end());
    // Keys come back in byte order, the order std::sort gives strings: the empty key first,
    // capitals before small letters, and the Cyrillic key after those in ASCII.
    EXPECT_EQ(this->Store().Keys(), expectedKeys);
}

TYPED_TEST(PrefStoreSemantics, MissingKeyReadsTheDefaults) {
    PrefStore& store = this->Store();
    // Without a default of the caller's own, a missing key reads as 0, 0.0 or the empty text.
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_EQ(store.GetInt("gold"), 0);
    EXPECT_EQ(store.GetInt("LastRoom", 2), 2);
    EXPECT_EQ(store.GetFloat("gold"), 0.f);
    EXPECT_EQ(store.GetString("gold"), "");
    EXPECT_TRUE(store.Keys().empty());
}

TYPED_TEST(PrefStoreSemantics, StoredZeroIsTellableFromMissingOnlyByHasKey) {
    this->Store().SetInt("Cat_3", 0);
    EXPECT_TRUE(this->Store().HasKey("Cat_3"));
    EXPECT_EQ(this->Store().GetInt("Cat_3", 5), 0);
}

TYPED_TEST(PrefStoreSemantics, ASetWithAnotherTypeReplacesTheValue) {
    PrefStore& store = this->Store();
    store.SetInt("SD", 5);
    // A key has one slot whatever the type. Were there one for each type, the old number would
    // still answer GetInt.
    store.SetString("SD", "snapshot");
    this->Reopen();
    ExpectStored(this->Store(), {"SD", std::string("snapshot")});
    EXPECT_EQ(this->Store().Keys(), std::vector<std::string>{"SD"});
}

TYPED_TEST(PrefStoreSemantics, KeysAreExactAndCaseSensitive) {
    this->Store().SetInt("Room_5Item_0", 1);
    this->Reopen();
    // Swapped numbers, other case, an added space and cut-off ends: each would match if keys were
    // compared loosely, by prefix or without regard to case.
    for (const char* other :
         {"Room_0Item_5", "room_5item_0", "ROOM_5ITEM_0", "Room_5Item_0 ", "Room_5Item_", "Room_5"}) {
        EXPECT_FALSE(this->Store().HasKey(other)) << other;
    }
    EXPECT_EQ(this->Store().GetInt("Room_5Item_0"), 1);
}

TYPED_TEST(PrefStoreSemantics, DeleteKeyRemovesOnlyThatKey) {
    PrefStore& store = this->Store();
    store.SetInt("STREAK_COUNT", 3);
    store.SetInt("STREAK_TYPE", 2);
    store.DeleteKey("STREAK_COUNT");
    // Deleting a key that was not stored does nothing.
    store.DeleteKey("NeverStored");
    this->Reopen();
    EXPECT_EQ(this->Store().Keys(), std::vector<std::string>{"STREAK_TYPE"});
}

TYPED_TEST(PrefStoreSemantics, DeleteAllEmptiesTheStoreBeforeRaisingWiped) {
    PrefStore& store = this->Store();
    store.SetInt("gold", 120);
    store.SetString("FirstLogin", "2026-12-26T05:18:45.000000Z");
    std::vector<std::size_t> keysSeenByHandler;
    // The handler counts keys at the moment it is called. A single 0 shows that the store was
    // empty by then and that the signal was raised once.
    engine::Connection connection = store.Wiped.Connect([&] { keysSeenByHandler.push_back(store.Keys().size()); });

    store.DeleteAll();
    EXPECT_EQ(keysSeenByHandler, std::vector<std::size_t>{0});
    this->Reopen();
    EXPECT_TRUE(this->Store().Keys().empty());
}

TYPED_TEST(PrefStoreSemantics, AValueOfAnotherKindReadsTheDefaultWithAWarningNamingTheKeyOnce) {
    PrefStore& store = this->Store();
    store.SetString("gold", "lots");
    store.SetInt("SAVED_LANGUAGE", 3);
    engine::LogCapture log;
    EXPECT_EQ(store.GetInt("gold", 5), 5);
    // The second read still gives the default but adds no line, so a key read in every frame
    // cannot flood the log.
    EXPECT_EQ(store.GetInt("gold", 5), 5);
    EXPECT_EQ(store.GetString("SAVED_LANGUAGE", "en"), "en");
    // The failed reads left the text in place, and Value hands it out in its own type.
    EXPECT_EQ(store.Value("gold"), PrefValue(std::string("lots")));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "Preference \"gold\" holds a text, not a whole number; it reads as the default.",
                  "Preference \"SAVED_LANGUAGE\" holds a whole number, not a text; it reads as the default."}));
}

// Transactions: a group of writes stands or falls together, also across a reopen.

TYPED_TEST(PrefStoreSemantics, PowerSafeTransactionsStandAloneOrWithinAnOrdinaryOne) {
    engine::LogCapture log;
    {
        PrefTransaction outer(this->Store());
        this->Store().SetInt("ItemAtRoom_0", 4);
        // Asks for more durability than the transaction it joins. Both commits must succeed, and
        // the check on the log at the end shows that the mix raises no warning.
        PrefTransaction collect(this->Store(), engine::Durability::PowerSafe);
        this->Store().SetInt("TravelTimes", 2);
        EXPECT_TRUE(collect.Commit());
        EXPECT_TRUE(outer.Commit());
    }
    {
        PrefTransaction purchase(this->Store(), engine::Durability::PowerSafe);
        this->Store().SetInt("gold", 5);
        EXPECT_TRUE(purchase.Commit());
    }
    {
        // Leaves its block without a commit, so "gems" must be absent from the keys below.
        PrefTransaction refused(this->Store(), engine::Durability::PowerSafe);
        this->Store().SetInt("gems", 1);
    }
    // An ordinary write after the power-safe ones has to reach the file as well.
    this->Store().SetInt("MUTED", 1);
    this->Reopen();
    EXPECT_EQ(this->Store().Keys(), (std::vector<std::string>{"ItemAtRoom_0", "MUTED", "TravelTimes", "gold"}));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TYPED_TEST(PrefStoreSemantics, CommittedTransactionStands) {
    PrefTransaction trip(this->Store());
    this->Store().SetInt("IsStealingAtRoom_2", 1);
    this->Store().SetInt("ItemAtRoom_2", 14);
    EXPECT_TRUE(trip.Commit());
    this->Reopen();
    EXPECT_EQ(this->Store().GetInt("IsStealingAtRoom_2"), 1);
    EXPECT_EQ(this->Store().GetInt("ItemAtRoom_2"), 14);
}

TYPED_TEST(PrefStoreSemantics, RollbackRestoresEveryValueAsItWas) {
    PrefStore& store = this->Store();
    store.SetInt("gold", 100);
    store.SetInt("gems", 5);
    // Uses the store's own calls instead of the guard object. The steps cover an overwrite, a
    // delete, a new key and a full wipe, and one rollback has to undo them all.
    store.BeginTransaction();
    store.SetInt("gold", 0);
    store.DeleteKey("gems");
    store.SetFloat("CatSlotTotalSeconds_1", 30.f);
    store.DeleteAll();
    store.Rollback();
    this->Reopen();
    EXPECT_EQ(this->Store().Keys(), (std::vector<std::string>{"gems", "gold"}));
    EXPECT_EQ(this->Store().GetInt("gold"), 100);
    EXPECT_EQ(this->Store().GetInt("gems"), 5);
}

TYPED_TEST(PrefStoreSemantics, TransactionEndedWithoutCommitRollsBack) {
    {
        PrefTransaction reset(this->Store());
        this->Store().SetInt("TravelTimes", 9);
    }
    // Leaving the block must also end the transaction; if it stayed open, later writes would
    // silently belong to it.
    EXPECT_FALSE(this->Store().InTransaction());
    this->Reopen();
    EXPECT_FALSE(this->Store().HasKey("TravelTimes"));
}

TYPED_TEST(PrefStoreSemantics, NestedTransactionJoinsTheOuterOne) {
    {
        PrefTransaction outer(this->Store());
        this->Store().SetInt("A", 1);
        {
            PrefTransaction inner(this->Store());
            this->Store().SetInt("B", 2);
            EXPECT_TRUE(inner.Commit());
        }
        // The inner commit only closes its own level: the writes stay pending until the outer
        // transaction decides.
        EXPECT_TRUE(this->Store().InTransaction());
        // The outer one ends without a commit: the inner writes go with it.
    }
    this->Reopen();
    EXPECT_TRUE(this->Store().Keys().empty());
}

TYPED_TEST(PrefStoreSemantics, InnerRollbackDoomsTheOuterCommit) {
    engine::LogCapture log;
    PrefTransaction outer(this->Store());
    this->Store().SetInt("A", 1);
    {
        PrefTransaction inner(this->Store());
        this->Store().SetInt("B", 2);
    }
    // Written after the inner rollback and still lost: once an inner transaction fails, nothing in
    // the group can be kept, whatever follows.
    this->Store().SetInt("C", 3);
    // The caller learns of the loss from the return value, and the log gives the reason.
    EXPECT_FALSE(outer.Commit());
    EXPECT_TRUE(log.Contains("Preference transaction rolled back: an inner transaction did not commit."));
    this->Reopen();
    EXPECT_TRUE(this->Store().Keys().empty());
}

TYPED_TEST(PrefStoreSemantics, WritesAfterATransactionAreDurableAgain) {
    {
        PrefTransaction group(this->Store());
        this->Store().SetInt("A", 1);
        group.Commit();
    }
    // Written outside any transaction. If the group had left one open, this write would vanish at
    // the reopen.
    this->Store().SetInt("B", 2);
    this->Reopen();
    EXPECT_EQ(this->Store().Keys(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
