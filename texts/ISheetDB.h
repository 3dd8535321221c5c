#pragma once

#include <string_view>

#include "texts/ISheetRow.h"

// Any text table, read by row key.
class ISheetDB {
public:
    virtual const ISheetRow* GetGenRow(std::string_view in_rowString) const = 0;

protected:
    ~ISheetDB() = default;
};
