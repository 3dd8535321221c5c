/*
 * Translates between the key enums and the texts used in the store. Each table is indexed by enum
 * value, so NameIn looks a name up by position and MemberNamed searches the same table for the way
 * back. Paired keys have no text here; PairOf gives the two fixed keys they are built from.
 */
#include "core/save/OrvoSaveNames.h"

#include "engine/util/Math.h"

namespace {

// Position must match the enum value: gems is 1, so "gems" stands second. Swapping two entries
// would make each key read the other's stored value.
constexpr std::array<std::string_view, OrvoSaveNames::IntKeyCount> kIntKeyNames{"gold", "gems", "fish", "TravelTimes"};
constexpr std::array<std::string_view, OrvoSaveNames::FloatKeyCount> kFloatKeyNames{"NonsenseFloat"};
constexpr std::array<std::string_view, OrvoSaveNames::StringKeyCount> kStringKeyNames{"UserName"};
// The size is written out here, so a new FixedIntKeys member needs a new entry and a larger size,
// in the enum's order.
constexpr std::array<std::string_view, 18> kFixedIntKeyNames{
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
constexpr std::array<std::string_view, 1> kFixedFloatKeyNames{"CatSlotTotalSeconds_"};
constexpr std::array<std::string_view, 1> kFixedStringKeyNames{"CatTimer_"};

template <class Enum, std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, Enum key) {
    const auto value = static_cast<std::int32_t>(key);
    // An enum can hold a value outside its members through a cast; such a 42 gives "42" instead of
    // reading past the table.
    if (const auto index = engine::SafeIndex(N, value)) return std::string(names[*index]);
    return std::to_string(value);
}

template <class Enum, std::size_t N>
std::optional<Enum> MemberNamed(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact, case included: "gems" gives the member with value 1, "Gems" gives none.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string OrvoSaveNames::Name(IntKeys key) { return NameIn(kIntKeyNames, key); }
std::string OrvoSaveNames::Name(FloatKeys key) { return NameIn(kFloatKeyNames, key); }
std::string OrvoSaveNames::Name(StringKeys key) { return NameIn(kStringKeyNames, key); }
std::string OrvoSaveNames::Name(FixedIntKeys key) { return NameIn(kFixedIntKeyNames, key); }
std::string OrvoSaveNames::Name(FixedFloatKeys key) { return NameIn(kFixedFloatKeyNames, key); }
std::string OrvoSaveNames::Name(FixedStringKeys key) { return NameIn(kFixedStringKeyNames, key); }

std::optional<OrvoSaveNames::KeyPair> OrvoSaveNames::PairOf(MixedKeys key) {
    // RoomItem is 3 and gives Room_ with Item_; 6 is past the last pair and gives none.
    const auto index = engine::SafeIndex(MixedFixedIntKeys.size(), static_cast<std::int32_t>(key));
    if (!index) return std::nullopt;
    return MixedFixedIntKeys[*index];
}

std::optional<OrvoSaveNames::IntKeys> OrvoSaveNames::IntKeyNamed(std::string_view name) {
    return MemberNamed<IntKeys>(kIntKeyNames, name);
}
std::optional<OrvoSaveNames::FloatKeys> OrvoSaveNames::FloatKeyNamed(std::string_view name) {
    return MemberNamed<FloatKeys>(kFloatKeyNames, name);
}
std::optional<OrvoSaveNames::StringKeys> OrvoSaveNames::StringKeyNamed(std::string_view name) {
    return MemberNamed<StringKeys>(kStringKeyNames, name);
}
