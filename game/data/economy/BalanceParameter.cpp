/*
 * Interprets the stored text anew on each call, so a changed value takes effect at once and
 * unreadable numbers give 0 instead of an error.
 */
#include "game/data/economy/BalanceParameter.h"

#include <array>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "game/data/sheets/StringExtension.h"

namespace Root {

float BalanceParameter::ValueF() const { return StringExtension::TryExtractingFloatFromString(value); }

int BalanceParameter::ValueI() const { return engine::parseIntOr0(value); }

bool BalanceParameter::ValueB() const {
    static constexpr std::array<std::string_view, 4> FalseValues{"false", "f", "", " "};
    // Catches blank text of any length.
    if (engine::trim(value).empty()) return false;
    const std::string lowered = engine::toLower(value);
    for (std::string_view falseValue : FalseValues) {
        if (lowered == falseValue) return false;
    }
    return true;
}

}  // namespace Root
