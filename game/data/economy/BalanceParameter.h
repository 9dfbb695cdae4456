#pragma once

#include <string>
#include <utility>

namespace Root {

// One named balance value, kept as the text it came in and read on demand as a number or a flag.
class BalanceParameter {
public:
    BalanceParameter() = default;
    BalanceParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    void SetValue(std::string text) { value = std::move(text); }
    const std::string& ValueS() const { return value; }
    // "," or "." as the decimal point; 0 when the text is no number.
    float ValueF() const;
    // A whole 32-bit number with optional sign and blanks; 0 otherwise ("1.5" gives 0).
    int ValueI() const;
    // False for "false", "f" (any case) and empty or blank texts; true for anything else, "0" included.
    bool ValueB() const;

    std::string name;
    std::string value;
};

}  // namespace Root
