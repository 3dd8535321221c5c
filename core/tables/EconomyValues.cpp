/*
 * Looks a price up in the economy table, giving 0 without a row.
 */
#include "core/tables/EconomyValues.h"

std::int32_t EconomyValues::GetPrice(Economy::rowIds id) {
    const EconomyRow* row = Economy::Instance().GetRow(id);
    return row ? row->_Value : 0;
}
