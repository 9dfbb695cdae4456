#pragma once

#include <string>

#include "engine/base/datetime.h"

namespace Root {

// Dates in the save slots' text form and back, floats from cells written with either decimal
// separator, and capitalised words.
class StringExtension {
public:
    // "MM/dd/yyyy HH:mm:ss".
    static std::string ConvertToSlotString(const engine::DateTime& dt);
    // The same in the device's form, which is the slot form here.
    static std::string ConvertToUIString(const engine::DateTime& dt);
    // The date of the text; the game's current date when the text is no date, or when it lies in the
    // future and mustBeFromPast is set.
    static engine::DateTime TryExtractingDateFromSlotString(const std::string& date, bool mustBeFromPast);
    // "," and "." both read as the decimal point; only the last one counts ("1.234,5" is 1234.5). 0 for
    // a text that is no number.
    static float TryExtractingFloatFromString(const std::string& str);
    // First character upper case, the rest lower case; "" stays "".
    static std::string ToFirstUppercase(const std::string& text);
};

}  // namespace Root
