#pragma once

#include <string>
#include <string_view>

// A row of any text table, read by column name.
class ISheetRow {
public:
    virtual std::string GetStringData(std::string_view in_colID) const = 0;

protected:
    ~ISheetRow() = default;
};
