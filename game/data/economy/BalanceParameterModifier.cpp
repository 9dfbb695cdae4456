/*
 * Parses a text made of an optional type character and a number into a kind of change and an
 * amount, then applies that change to a value. ParseValue has to succeed before its result is
 * used.
 */
#include "game/data/economy/BalanceParameterModifier.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/numbers.h"

namespace Root {

bool BalanceParameterModifier::ParseValue(const std::string& value) {
    modifierType = ModifierType::Add;
    modification = 0;
    if (value.empty()) return false;
    const char first = value.front();
    const bool divide = first == DIV_CHAR;
    if (first == REPLACE_CHAR_LOWER || first == REPLACE_CHAR_UPPER) modifierType = ModifierType::Replace;
    if (first == MUL_CHAR || divide) modifierType = ModifierType::Multiply;
    // Any other first character (digit, sign, point, blank) belongs to the number.
    const bool typeChar = modifierType != ModifierType::Add || first == ADD_CHAR;
    const std::optional<float> parsed = engine::parseFloat32EnGb(std::string_view(value).substr(typeChar ? 1 : 0));
    // The type is already set here, so a rejected multiplier leaves Multiply with 0, which would
    // turn a value into 0 if the caller applied it after a false result.
    if (!parsed || !std::isfinite(*parsed)) return false;
    // A division by 0 would turn every value it touches into infinity.
    if (divide && *parsed == 0) return false;
    // Division is stored as a factor: dividing by 4 keeps 0.25, so a value of 10 later becomes 2.5
    // through the Multiply case.
    modification = divide ? 1.0f / *parsed : *parsed;
    return true;
}

float BalanceParameterModifier::ApplyBalanceParameterModifier(float value) const {
    switch (modifierType) {
        case ModifierType::Replace: return modification;
        case ModifierType::Multiply: return value * modification;
        case ModifierType::Add: break;
    }
    return value + modification;
}

}  // namespace Root
