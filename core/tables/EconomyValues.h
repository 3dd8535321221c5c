#pragma once

#include <cstdint>

#include "texts/Economy.h"

// Prices, rates and reward ranges of the economy table.
class EconomyValues {
public:
    // The row's value; 0 after the table's error line for an id that names no row.
    static std::int32_t GetPrice(Economy::rowIds id);
};
