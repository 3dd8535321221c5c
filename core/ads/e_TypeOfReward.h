#pragma once

// What a rewarded video is asked for.
enum class e_TypeOfReward { none = 0, give50Coins = 1, getCatBack = 2, getotherReward = 3, premiumChest = 4 };
