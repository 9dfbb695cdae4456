#pragma once

#include <string>
#include <utility>

namespace Root {

enum class ModifierType { Replace = 0, Add = 1, Multiply = 2 };

// A change of one balance parameter, for one target object or (empty target) for all, read from a
// modifier text: "r5" replaces with 5, "+2" or "2" adds, "*1.5" multiplies, "/4" multiplies by 0.25.
class BalanceParameterModifier {
public:
    static constexpr char REPLACE_CHAR_LOWER = 'r';
    static constexpr char REPLACE_CHAR_UPPER = 'R';
    static constexpr char ADD_CHAR = '+';
    static constexpr char SUB_CHAR = '-';
    static constexpr char DIV_CHAR = '/';
    static constexpr char MUL_CHAR = '*';

    BalanceParameterModifier(std::string param, std::string target)
        : param(std::move(param)), target(std::move(target)) {}

    // Sets the type and the number from a modifier text (en-GB numbers: "," is a thousands separator).
    // False, with the number 0, for an empty or unreadable text and for a division by 0.
    bool ParseValue(const std::string& value);
    float ApplyBalanceParameterModifier(float value) const;

    const std::string& Param() const { return param; }
    const std::string& Target() const { return target; }
    ModifierType Type() const { return modifierType; }
    float Modification() const { return modification; }

    std::string param;
    std::string target;  // empty: every object
    ModifierType modifierType = ModifierType::Add;
    float modification = 0;
};

}  // namespace Root
