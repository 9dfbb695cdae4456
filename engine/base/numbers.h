#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Locale-independent number parsing and formatting; the decimal mark is always ".".
namespace engine {

// "Any style" float parsing: blanks around (and between sign, currency and digits), a sign before
// or after the number or parentheses for negative, "," thousands separators in the integer part
// (ignored), one "." decimal mark, an exponent, and the culture's currency symbol before or after the
// number: "¤" invariant, "£" en-GB. "Infinity" and "NaN" (any case, optional sign) are accepted too.
// Magnitudes beyond the type give +-infinity, tiny ones zero. Anything else fails.
[[nodiscard]] std::optional<double> parseFloatInvariant(std::string_view text);
std::optional<double> parseFloatEnGb(std::string_view text);
std::optional<float> parseFloat32Invariant(std::string_view text);
std::optional<float> parseFloat32EnGb(std::string_view text);

namespace detail {
// The float parsers' two paths apart, for the tests that hold the short one to the full rules: the
// short path reads plain decimals ("-"? digits with one point at most) and gives none for other text.
std::optional<double> parsePlainDecimal(std::string_view text);
std::optional<float> parsePlainDecimal32(std::string_view text);
std::optional<double> parseFloatInvariantFullRules(std::string_view text);
std::optional<float> parseFloat32InvariantFullRules(std::string_view text);
}  // namespace detail

// Integers: blanks around and one leading sign allowed ("-0" is a valid unsigned); overflow fails.
[[nodiscard]] std::optional<int32_t> parseInt(std::string_view text);
std::optional<int64_t> parseInt64(std::string_view text);
std::optional<uint32_t> parseUInt32(std::string_view text);
std::optional<uint64_t> parseUInt64(std::string_view text);

// For callers that treat bad text as zero.
inline int32_t parseIntOr0(std::string_view text) { return parseInt(text).value_or(0); }
inline int64_t parseInt64Or0(std::string_view text) { return parseInt64(text).value_or(0); }
inline uint32_t parseUInt32Or0(std::string_view text) { return parseUInt32(text).value_or(0); }
inline uint64_t parseUInt64Or0(std::string_view text) { return parseUInt64(text).value_or(0); }
double parseFloatInvariantOr0(std::string_view text);
float parseFloat32InvariantOr0(std::string_view text);

// "True" / "False".
std::string formatBool(bool value);

// Fixed decimals (clamped to 0..99), rounded half to even on the exact binary value: 0.125 -> "0.12",
// and 2.675 (really 2.67499..) -> "2.67". NaN and infinities print "NaN", "Infinity", "-Infinity".
std::string formatFixed(double value, int decimals);
// As formatFixed, with "," between thousands: 1234.5, 2 -> "1,234.50".
std::string formatNumber(double value, int decimals);

// Shortest text that reads back to the same value. Plain digits while the decimal exponent stays
// within max(15, digits) places (7 for float) and the value is at least 1E-04; otherwise scientific
// with at least two exponent digits: 0.1 -> "0.1", 100 -> "100", 1e20 -> "1E+20", 1e-5 -> "1E-05".
// NaN and infinities print "NaN", "Infinity", "-Infinity".
std::string formatShortest(double value);
std::string formatShortest(float value);

// One argument of formatComposite.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T value) : m_value(static_cast<int64_t>(value)), m_wide(sizeof(T) > 4) {}
    FormatArg(bool value) : m_value(value) {}
    FormatArg(char value) : m_value(std::string(1, value)) {}
    FormatArg(double value) : m_value(value) {}
    FormatArg(float value) : m_value(value) {}
    FormatArg(const char* value) : m_value(std::string(value)) {}
    FormatArg(std::string_view value) : m_value(std::string(value)) {}
    FormatArg(std::string value) : m_value(std::move(value)) {}

    using Value = std::variant<int64_t, double, float, std::string, bool>;
    const Value& value() const { return m_value; }
    // Whether a negative integer prints in hex as 64 bits rather than 32.
    bool wide() const { return m_wide; }

private:
    Value m_value;
    bool m_wide = false;
};

// Composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A positive
// alignment pads on the left, a negative one on the right. Formats apply to numbers only (text and
// bools ignore them): X/x hex and D decimal with minimum digits (integers), F fixed and N grouped with
// decimals (default 2). A malformed item or a format that does not fit its argument is logged and
// printed as best it can.
std::string formatComposite(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string formatComposite(std::string_view pattern, const Args&... args) {
    return formatComposite(pattern, {FormatArg(args)...});
}

}  // namespace engine
