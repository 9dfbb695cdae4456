#pragma once

#include <string>
#include <string_view>

#include "game/data/sheets/DictionarySheet.h"

namespace Root {

// The game's (or a mode's) master values: named numbers written as text, read on demand.
class MasterValuesSheet final : public DictionarySheet {
public:
    using DictionarySheet::DictionarySheet;

    // True when the name is in the sheet. value is the cell read as a number ("," taken as the decimal
    // point), or defaultValue when the name is absent or its cell is no number.
    bool TryGetValue(const std::string& parameterName, float& value, float defaultValue = 0) const;
    // Plain lookup of the cell text.
    bool TryGetValue(const std::string& parameterName, std::string& value) const;
};

}  // namespace Root
