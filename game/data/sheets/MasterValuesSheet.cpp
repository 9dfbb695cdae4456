/*
 * Looks up master values as text and converts them to numbers on each call.
 */
#include "game/data/sheets/MasterValuesSheet.h"

#include <algorithm>
#include <optional>

#include "engine/base/numbers.h"

namespace Root {

bool MasterValuesSheet::TryGetValue(const std::string& parameterName, float& value, float defaultValue) const {
    std::string text;
    // Set before the lookup, so value is defined on every path. A cell of "1,5" gives 1.5; a cell
    // of "abc" keeps the default, yet the result is true because the name exists.
    value = defaultValue;
    if (!TryGetValue(parameterName, text)) return false;
    std::replace(text.begin(), text.end(), ',', '.');
    if (const std::optional<float> number = engine::parseFloat32Invariant(text)) value = *number;
    return true;
}

bool MasterValuesSheet::TryGetValue(const std::string& parameterName, std::string& value) const {
    const auto found = Rows().find(parameterName);
    if (found == Rows().end()) return false;
    value = found->second;
    return true;
}

}  // namespace Root
