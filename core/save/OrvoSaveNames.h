#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The key names of the typed save layer. A member's name is the text of its key, spelled as the
// players' stores have it (trailing underscores included): renaming one loses their data.
class OrvoSaveNames {
public:
    // Simple keys: the name alone ("gold").
    enum class IntKeys : std::int32_t { gold = 0, gems = 1, fish = 2, TravelTimes = 3 };
    enum class FloatKeys : std::int32_t { NonsenseFloat = 0 };
    enum class StringKeys : std::int32_t { UserName = 0 };

    // Fixed keys: the name followed by an id ("Cat_3"); also the halves of the paired keys.
    enum class FixedIntKeys : std::int32_t {
        Item_ = 0,
        Cat_ = 1,
        Mementos_ = 2,
        Room_ = 3,
        CatSlotFilled_ = 4,
        CatSlotStealValue_ = 5,
        CatSlotSkinID_ = 6,
        CatSlotStealType_ = 7,
        CatSlotUnlock_ = 8,
        CatSlotRoomOrigin_ = 9,
        CatSlotListCount_ = 10,
        Wereable_ = 11,
        ID_ = 12,
        CatHat_ = 13,
        CatMask_ = 14,
        CatNeck_ = 15,
        CatShoes_ = 16,
        DOGID_ = 17,
    };
    enum class FixedFloatKeys : std::int32_t { CatSlotTotalSeconds_ = 0 };
    enum class FixedStringKeys : std::int32_t { CatTimer_ = 0 };

    // Paired keys: first name + first id + second name + second id ("Room_5Item_0" is item 5 of
    // room 0). The member's own name is not part of the key.
    enum class MixedKeys : std::int32_t {
        CatMemento = 0,
        CatSlotItemList = 1,
        CatSlotItemValue = 2,
        RoomItem = 3,
        Wereables = 4,
        DogRoom = 5,
    };

    using KeyPair = std::pair<FixedIntKeys, FixedIntKeys>;
    // The halves of each paired key, indexed by MixedKeys.
    static constexpr std::array<KeyPair, 6> MixedFixedIntKeys{{
        {FixedIntKeys::Cat_, FixedIntKeys::Mementos_},
        {FixedIntKeys::Cat_, FixedIntKeys::CatSlotStealType_},
        {FixedIntKeys::Cat_, FixedIntKeys::CatSlotStealValue_},
        {FixedIntKeys::Room_, FixedIntKeys::Item_},
        {FixedIntKeys::Wereable_, FixedIntKeys::ID_},
        {FixedIntKeys::Room_, FixedIntKeys::DOGID_},
    }};

    // How many members the simple key enums have (their values run from 0).
    static constexpr std::int32_t IntKeyCount = 4;
    static constexpr std::int32_t FloatKeyCount = 1;
    static constexpr std::int32_t StringKeyCount = 1;

    // A member's name; a value that is no member has none, and its decimal text stands in.
    static std::string Name(IntKeys key);
    static std::string Name(FloatKeys key);
    static std::string Name(StringKeys key);
    static std::string Name(FixedIntKeys key);
    static std::string Name(FixedFloatKeys key);
    static std::string Name(FixedStringKeys key);

    // The halves of a paired key; none for a value that is no member.
    static std::optional<KeyPair> PairOf(MixedKeys key);

    // The member a simple key's name names, for reading a snapshot back.
    static std::optional<IntKeys> IntKeyNamed(std::string_view name);
    static std::optional<FloatKeys> FloatKeyNamed(std::string_view name);
    static std::optional<StringKeys> StringKeyNamed(std::string_view name);
};
