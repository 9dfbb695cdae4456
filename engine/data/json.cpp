#include "engine/data/json.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace engine {
namespace {

// Deeper text is refused before parsing: writing and comparing values recurse.
constexpr int kMaxDepth = 512;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Lays out the digits and exponent of a shortest "d.ddde+XX" text in the general format.
std::string layoutScientific(std::string_view scientific) {
    std::string sign;
    if (scientific.front() == '-') {
        sign = "-";
        scientific.remove_prefix(1);
    }
    size_t e = scientific.find('e');
    std::string digits(scientific.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    std::string_view exponentText = scientific.substr(e + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (exponent >= 15 || exponent < -4) {
        std::string mantissa = digits.substr(0, 1);
        if (digits.size() > 1) mantissa += "." + digits.substr(1);
        std::string power = std::to_string(std::abs(exponent));
        if (power.size() < 2) power = "0" + power;
        return sign + mantissa + (exponent < 0 ? "E-" : "E+") + power;
    }
    if (exponent < 0) return sign + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    size_t integerDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

template <class T>
std::string shortest(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return layoutScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    if (nestsTooDeep(text)) {
        if (error) *error = "JSON nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string cellText(const Json& cell) {
    switch (cell.type()) {
    case Json::value_t::string: return cell.get_ref<const std::string&>();
    case Json::value_t::number_integer: return std::to_string(cell.get<std::int64_t>());
    case Json::value_t::number_unsigned: return std::to_string(cell.get<std::uint64_t>());
    case Json::value_t::number_float: return formatShortest(cell.get<double>());
    case Json::value_t::boolean: return cell.get<bool>() ? "True" : "False";
    case Json::value_t::null:
    case Json::value_t::discarded: return "";
    default: return dumpJson(cell);
    }
}

std::string formatShortest(double value) { return shortest(value); }
std::string formatShortest(float value) { return shortest(value); }

}  // namespace engine
