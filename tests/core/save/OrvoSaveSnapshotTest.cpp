/*
 * Takes the typed save values through one stored snapshot text and back. Values go in through the
 * OrvoSave setters, SerializeCurrentData packs them under "SD" as CBOR inside Base64, and
 * LoadSerializedData unpacks that text into the store again. The tests compare both the store and
 * rawData(), because a load has to leave the two in agreement. Texts that do not decode must
 * change neither and log one warning. The last test leaves the store out and feeds damaged texts
 * straight to Decode.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/save/FreshStore.h"
#include "core/save/OrvoSave.h"
#include "engine/util/Base64.h"
#include "engine/util/Log.h"
#include "support/Mutator.h"

namespace {

using test::FreshStore;
using Int = OrvoSaveNames::IntKeys;
using Float = OrvoSaveNames::FloatKeys;
using Str = OrvoSaveNames::StringKeys;

using Snapshot = FreshStore;

constexpr const char* kUndecodable = "OrvoSave: the snapshot under \"SD\" does not decode; nothing was restored.";

// Builds the stored text form from any JSON, so a test can store tables with wrong names, types or
// ranges without going through OrvoSaveRaw.
std::string Wrapped(const nlohmann::json& snapshot) { return engine::EncodeBase64(nlohmann::json::to_cbor(snapshot)); }

// Arrays of one inside each other, `depth` deep, around a null.
std::string Nested(std::size_t depth) {
    // In CBOR 0x81 opens an array of one entry and 0xf6 is null, so a depth of 2 gives 81 81 f6,
    // which reads as [[null]]. Each level costs a single byte, which keeps very deep input cheap
    // to build.
    std::vector<std::uint8_t> bytes(depth, 0x81);
    bytes.push_back(0xf6);
    return engine::EncodeBase64(bytes);
}

TEST_F(Snapshot, KeepsOnlyValuesThatAreNotTheDefaultAndRestoresOnlyThose) {
    OrvoSave::SetInt(Int::gold, 120);
    // Zero is the default here, so this explicit write must not show up in the snapshot compared
    // below.
    OrvoSave::SetInt(Int::gems, 0);
    OrvoSave::SerializeCurrentData();

    ASSERT_TRUE(OrvoSave::rawData());
    EXPECT_EQ(*OrvoSave::rawData(), (OrvoSaveRaw{{{Int::gold, 120}}, {}, {}}));

    // These writes come after the snapshot. Gold is in it and has to fall back from 5 to 120,
    // while gems and UserName are absent from it and have to keep 9 and "Zed".
    OrvoSave::SetInt(Int::gold, 5);
    OrvoSave::SetInt(Int::gems, 9);
    OrvoSave::SetString(Str::UserName, "Zed");
    Restart();
    OrvoSave::LoadSerializedData();

    EXPECT_EQ(OrvoSave::GetInt(Int::gold), 120);
    EXPECT_EQ(OrvoSave::GetInt(Int::gems), 9);
    EXPECT_EQ(OrvoSave::GetString(Str::UserName), "Zed");
}

TEST_F(Snapshot, EveryTableComesBackExactly) {
    // The values are ones a careless encoding would bend: the lowest 32-bit integer, a float with
    // no exact binary form, and text with quotes, a tab and multi-byte characters.
    const OrvoSaveRaw kept{{{Int::gold, std::numeric_limits<std::int32_t>::min()}, {Int::TravelTimes, 7}},
                           {{Float::NonsenseFloat, 0.1f}},
                           {{Str::UserName, "Zoë \"名\"\t"}}};
    OrvoSave::SetInt(Int::gold, kept.IntKeys.at(Int::gold));
    OrvoSave::SetInt(Int::TravelTimes, 7);
    OrvoSave::SetFloat(Float::NonsenseFloat, 0.1f);
    OrvoSave::SetString(Str::UserName, kept.StringKeys.at(Str::UserName));
    OrvoSave::SerializeCurrentData();
    // The text is kept aside, the store wiped and the text put back alone, so whatever is read
    // after the load can only have come out of the snapshot.
    const std::string stored = store->GetString("SD");

    store->DeleteAll();
    store->SetString("SD", stored);
    Restart();
    OrvoSave::LoadSerializedData();

    EXPECT_EQ(OrvoSave::rawData(), kept);
    EXPECT_EQ(OrvoSave::GetInt(Int::gold), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(OrvoSave::GetInt(Int::TravelTimes), 7);
    EXPECT_EQ(OrvoSave::GetFloat(Float::NonsenseFloat), 0.1f);
    EXPECT_EQ(OrvoSave::GetString(Str::UserName), "Zoë \"名\"\t");
    // Loading writes each restored value under its own key next to "SD". The list is sorted by
    // byte value, which puts the lower-case "gold" last.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"NonsenseFloat", "SD", "TravelTimes", "UserName", "gold"}));
}

TEST_F(Snapshot, LoadingBeforeAnySnapshotWritesNothing) {
    engine::LogCapture log;
    OrvoSave::LoadSerializedData();
    EXPECT_TRUE(store->Keys().empty());
    // With nothing stored, rawData() holds an empty snapshot rather than no snapshot, and a first
    // start is no reason for a warning.
    EXPECT_EQ(OrvoSave::rawData(), OrvoSaveRaw{});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Snapshot, AStoredTextThatIsNotOurSnapshotChangesNothing) {
    using nlohmann::json;
    // The well-formed pattern that the table cases below depart from. Decoding it first shows that
    // the hand-built form is accepted, so a rejection comes from the departure and not from
    // Wrapped.
    const json good = {{"IntKeys", {{"gold", 1}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}};
    // Some entries fail before any table is read: '{' is, in CBOR, the head of a text with an
    // eight-byte length, so JSON text is no map. Others fail on one detail: "Gold" differs from
    // the key in case, 2147483648 is one above the 32-bit maximum, and the double 0.1 has no float
    // equal to it.
    const std::vector<std::string> texts = {
        "not Base64!",
        engine::EncodeBase64(std::vector<std::uint8_t>{0xff, 0x00, 0x13}),
        engine::EncodeBase64(std::vector<std::uint8_t>{'{', '}'}),
        Wrapped(json::array({1, 2})),
        Wrapped({{"IntKeys", {{"gold", 1}}}}),  // a table missing
        Wrapped({{"IntKeys", {{"gold", 1}}}, {"FloatKeys", json::object()}, {"Other", json::object()}}),
        Wrapped({{"IntKeys", {{"Gold", 1}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}}),
        Wrapped({{"IntKeys", {{"gold", "1"}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}}),
        Wrapped({{"IntKeys", {{"gold", 2147483648LL}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}}),
        Wrapped({{"IntKeys", {{"gold", 1.5}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}}),
        Wrapped({{"IntKeys", json::object()}, {"FloatKeys", {{"NonsenseFloat", 0.1}}}, {"StringKeys", json::object()}}),
        Wrapped({{"IntKeys", json::object()}, {"FloatKeys", json::object()}, {"StringKeys", {{"UserName", 3}}}}),
        Wrapped(
            {{"IntKeys", {{"gold", 1}}}, {"FloatKeys", json::object()}, {"StringKeys", json::object()}, {"More", 1}}),
        "m3//////////",    // an array of 2^63 - 1 entries
        Nested(40'000),    // deeper than the stack
        Nested(1'000'000),  // longer than any snapshot
    };
    ASSERT_TRUE(OrvoSaveRaw::Decode(Wrapped(good)));
    OrvoSave::SerializeCurrentData();  // an empty snapshot, kept as the last one
    for (const std::string& text : texts) {
        store->SetString("SD", text);
        // Many of the texts carry gold as 1, so a load that restored part of a bad snapshot would
        // turn this 50 into 1.
        store->SetInt("gold", 50);
        engine::LogCapture log;

        OrvoSave::LoadSerializedData();

        EXPECT_EQ(store->GetInt("gold"), 50) << text;
        EXPECT_EQ(store->Keys(), (std::vector<std::string>{"SD", "gold"})) << text;
        EXPECT_EQ(OrvoSave::rawData(), OrvoSaveRaw{}) << text;
        // The capture is opened anew for each text, so this asks for exactly one warning per
        // failed load.
        EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{kUndecodable}) << text;
    }
}

TEST(SnapshotText, DamagedSnapshotsDecodeToNothingOrToOneThatReadsBackTheSame) {
    const OrvoSaveRaw good{{{Int::gold, 120}, {Int::TravelTimes, 7}}, {{Float::NonsenseFloat, 0.5f}}, {{Str::UserName, "Zed"}}};
    const std::string text = good.Encode();
    // The same snapshot is damaged at two depths: even rounds change these CBOR bytes and wrap
    // them in good Base64, odd rounds change the Base64 text itself.
    const std::vector<std::uint8_t> cbor = engine::DecodeBase64(text).value();
    const std::vector<std::uint8_t> textBytes(text.begin(), text.end());
    test::Mutator mutator(14);
    int readable = 0;
    for (int i = 0; i < 3000; ++i) {
        // Damaged data behind good Base64, and damaged Base64.
        const std::string damaged = i % 2 == 0 ? engine::EncodeBase64(mutator.Damage(cbor)) : [&] {
            const std::vector<std::uint8_t> bytes = mutator.Damage(textBytes);
            return std::string(bytes.begin(), bytes.end());
        }();
        const std::optional<OrvoSaveRaw> decoded = OrvoSaveRaw::Decode(damaged);
        if (decoded) {
            ++readable;
            // Damage may still leave a readable snapshot with other values. Such a result must
            // survive its own Encode and Decode unchanged, so a damaged save cannot shift further
            // each time it is stored.
            ASSERT_EQ(OrvoSaveRaw::Decode(decoded->Encode()), decoded) << damaged;
        }
    }
    // A count strictly between 0 and 3000 shows that both outcomes occurred; otherwise the check
    // inside the loop could have been skipped throughout, or rejection never tried.
    EXPECT_GT(readable, 0) << "some damage leaves a snapshot";
    EXPECT_LT(readable, 3000);
}

}  // namespace
