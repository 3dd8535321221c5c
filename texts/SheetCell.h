#pragma once

#include <cstdint>
#include <string_view>

// How a generated row stores the cells its sheet passes in.
class SheetCell {
public:
    // The cell without leading and trailing white space of any kind (blanks, tabs, line breaks,
    // no-break spaces, ideographic spaces ...); white space inside the text stays.
    static std::string_view Trim(std::string_view cell);

    // A whole-number cell, read as leniently as a translator might type it: white space around, a
    // sign before or after, parentheses for a negative, "," between thousands, a decimal point with
    // only zeros after it, an exponent, the currency sign "¤". Anything else logs an error and reads 0.
    static std::int32_t ToInt(std::string_view column, std::string_view cell);
};
