/*
 * Reads numbers from text and writes numbers into text by fixed rules that do not depend on a
 * locale. A float parse first tries a short exact path for plain decimals and falls back to the
 * full rules, which strip leading decorations, rewrite the digits for from_chars, then strip
 * trailing decorations. Formatting runs from a composite pattern to its items, and each item's
 * format text and argument type pick the formatter. Parsers report unreadable text as nullopt or
 * as 0, while a bad pattern item is logged and still yields text. All working state lives on the
 * stack; the one record shared between steps is what the leading pass hands to the trailing pass.
 */
#include "engine/base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace engine {
namespace {

// Number parsing treats only ASCII blanks as white space.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What surrounds the digits of an "any style" number.
struct Decorations {
    bool negative = false;
    // One sign is allowed in the whole text, before or after the digits: "5-" reads as -5, while
    // "-5-" leaves a "-" unread and fails.
    bool signSeen = false;
    // An opening parenthesis makes the number negative, so "(5)" reads as -5, and a closing one
    // must follow.
    bool parenOpen = false;
    bool parenClosed = false;
    bool currencySeen = false;
};

bool consumeCurrency(std::string_view& text, std::string_view currency, Decorations& d) {
    if (d.currencySeen || !text.starts_with(currency)) return false;
    text.remove_prefix(currency.size());
    d.currencySeen = true;
    return true;
}

// A sign is refused once a parenthesis is open, since that already means negative: "(-5)" does not
// parse.
bool consumeSign(char c, Decorations& d) {
    if ((c != '-' && c != '+') || d.signSeen || d.parenOpen) return false;
    d.signSeen = true;
    d.negative = c == '-';
    return true;
}

// Takes blanks, one currency mark and either a sign or "(" in any order. Each pass removes
// something or returns. "-(5)" stops at the "(", and readBody then finds no digit and fails the
// parse.
void consumeLeading(std::string_view& text, std::string_view currency, Decorations& d) {
    while (!text.empty()) {
        if (consumeCurrency(text, currency, d)) continue;
        const char c = text.front();
        if (isAsciiBlank(c) || consumeSign(c, d)) {
            text.remove_prefix(1);
        } else if (c == '(' && !d.signSeen && !d.parenOpen) {
            d.parenOpen = true;
            d.negative = true;
            text.remove_prefix(1);
        } else {
            return;
        }
    }
}

// Must get the same Decorations as consumeLeading: a sign or currency mark taken in front is then
// refused here, and ")" is accepted once, only if "(" was opened. Whatever it leaves in text makes
// the caller reject the number.
void consumeTrailing(std::string_view& text, std::string_view currency, Decorations& d) {
    while (!text.empty()) {
        if (consumeCurrency(text, currency, d)) continue;
        const char c = text.front();
        if (isAsciiBlank(c) || consumeSign(c, d)) {
            text.remove_prefix(1);
        } else if (c == ')' && d.parenOpen && !d.parenClosed) {
            d.parenClosed = true;
            text.remove_prefix(1);
        } else {
            return;
        }
    }
}

// The digits of a number rewritten for from_chars: "1,234.5e3" -> "1234.5e3".
struct Body {
    // Holds digits, point and exponent but never the number's own sign, which stays in
    // Decorations.
    std::string normalized;
    int decimalMagnitude = 0;  // decimal exponent of the leading significant digit, plus one
    bool allZero = true;
};

// Expects text to start at the "e". When no digits follow, nothing is consumed and the "e" stays
// in text, so "5e" fails later as unread text.
int readExponent(std::string_view& text, std::string& out) {
    const size_t signLength = (text.size() > 1 && (text[1] == '+' || text[1] == '-')) ? 1 : 0;
    if (text.size() < 2 + signLength || !isDigit(text[1 + signLength])) return 0;  // "e" not followed by digits
    const bool negative = signLength && text[1] == '-';
    out += 'e';
    if (negative) out += '-';
    text.remove_prefix(1 + signLength);
    int exponent = 0;
    while (!text.empty() && isDigit(text.front())) {
        // The cap keeps the next exponent * 10 + 9 at or under 1000000009, inside int, however
        // many digits come. The text handed on keeps all the digits.
        exponent = std::min(exponent * 10 + (text.front() - '0'), 100000000);
        out += text.front();
        text.remove_prefix(1);
    }
    return negative ? -exponent : exponent;
}

// Stops at the first character that cannot belong to the number and leaves it in text. Commas need
// a digit before them and no point yet, but the group size is not checked: "1,2,34" reads as 1234.
std::optional<Body> readBody(std::string_view& text) {
    Body body;
    int integerDigits = 0;
    int leadingZeros = 0;
    bool digitSeen = false;
    bool pointSeen = false;
    while (!text.empty()) {
        const char c = text.front();
        if (isDigit(c)) {
            if (!pointSeen) ++integerDigits;
            // allZero is updated before the zero count, so the first non-zero digit is not counted
            // as a leading zero.
            if (c != '0') body.allZero = false;
            if (body.allZero) ++leadingZeros;
            body.normalized += c;
            digitSeen = true;
        } else if (c == ',' && digitSeen && !pointSeen) {
            // thousands separator: ignored
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            body.normalized += c;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    // Covers empty text, a lone "." and text that starts with some other character.
    if (!digitSeen) return std::nullopt;
    int exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) exponent = readExponent(text, body.normalized);
    // "0.05" has 1 integer digit and 2 leading zeros, giving -1; "12e400" gives 2 - 0 + 400 = 402.
    body.decimalMagnitude = integerDigits - leadingZeros + exponent;
    return body;
}

// Accepts one optional sign and then the whole word in any letter case. The sign of NaN is
// dropped.
template <class T>
std::optional<T> parseSpecial(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (equalsIgnoreCase(text, "Infinity")) {
        const T inf = std::numeric_limits<T>::infinity();
        return negative ? -inf : inf;
    }
    if (equalsIgnoreCase(text, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    return std::nullopt;
}

// The powers of ten a float or double holds exactly: 10^10 and 10^22 at most.
template <class T>
constexpr int kExactPowersOfTen = std::numeric_limits<T>::digits == 24 ? 10 : 22;

// Exact only up to kExactPowersOfTen<T>; past that the products would start to round.
template <class T>
constexpr T powerOfTen(int exponent) {
    T value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// Indexed by the number of decimals, and computed at compile time so a parse costs one lookup and
// one division.
template <class T>
constexpr auto kExactPowers = [] {
    std::array<T, kExactPowersOfTen<T> + 1> powers{};
    for (int i = 0; i < static_cast<int>(powers.size()); ++i) powers[static_cast<size_t>(i)] = powerOfTen<T>(i);
    return powers;
}();

// "-"? digits with at most one point, the common number of data files, read straight: when the digits and
// the decimals both fit the type exactly, one correctly rounded division gives what the full rules give.
// False for any other text, which the full rules decide (the same value for a longer plain decimal, and
// the bad forms and out-of-range magnitudes). The value comes back apart from the answer, since an
// optional float leaves the registers through memory.
template <class T>
bool readPlainDecimal(std::string_view text, T& value) {
    // 2^24 for float and 2^53 for double: every whole number up to this converts to T without
    // rounding.
    constexpr uint64_t kExactDigits = uint64_t(1) << std::numeric_limits<T>::digits;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 19) return false;  // so the digits never overflow
    uint64_t digits = 0;
    int decimals = 0;
    bool pointSeen = false;
    for (char c : text) {
        if (isDigit(c)) {
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            // Adds 1 for each digit after the point and 0 before it.
            decimals += pointSeen;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return false;
        }
    }
    if (text.size() == 1 && pointSeen) return false;  // "." alone
    // Either limit exceeded would mean a rounded operand and so a second rounding. "16777217" is
    // over 2^24 and is refused for float, but taken for double.
    if (digits > kExactDigits || decimals > kExactPowersOfTen<T>) return false;
    // "2.675" gives digits 2675 and decimals 3, so 2675 / 1000: both operands are exact and the
    // division rounds once.
    value = static_cast<T>(digits) / kExactPowers<T>[static_cast<size_t>(decimals)];
    // Negating the finished value rather than the integer digits lets "-0" come back as negative
    // zero.
    if (negative) value = -value;
    return true;
}

// nullopt here means only that the text is not in the plain form: "1e3" and " 5" give nullopt
// although the full rules read them.
template <class T>
std::optional<T> parsePlainDecimal(std::string_view text) {
    T value{};
    if (!readPlainDecimal(text, value)) return std::nullopt;
    return value;
}

// The order matters: blanks, special words, leading decorations, digits, trailing decorations.
// Each step eats from the front of text, and success needs nothing left over.
template <class T>
std::optional<T> parseFloatFullRules(std::string_view text, std::string_view currency) {
    text = trimBlanks(text);
    // Tried before the decorations are stripped, so the special words may carry a sign but no
    // currency mark or parentheses: "(Infinity)" fails.
    if (auto special = parseSpecial<T>(text)) return special;
    Decorations decorations;
    consumeLeading(text, currency, decorations);
    const std::optional<Body> body = readBody(text);
    if (!body) return std::nullopt;
    consumeTrailing(text, currency, decorations);
    // The parenthesis check refuses "(5", where the digits were fine but the ")" never came.
    if (!text.empty() || decorations.parenOpen != decorations.parenClosed) return std::nullopt;

    T value{};
    const char* first = body->normalized.data();
    const char* last = first + body->normalized.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars leaves value untouched when out of range and does not tell too large from too
    // small, so the decimal magnitude decides: "1e400" gives 401 and becomes infinity, "1e-400"
    // gives -399 and becomes 0.
    if (error == std::errc::result_out_of_range) {
        value = body->decimalMagnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return decorations.negative ? -value : value;
}

// The currency matters only to the full rules, since text with any such mark is never a plain
// decimal.
template <class T>
std::optional<T> parseFloatAnyStyle(std::string_view text, std::string_view currency) {
    if (T value{}; readPlainDecimal(text, value)) return value;
    return parseFloatFullRules<T>(text, currency);
}

// Unreadable text and a real "0" give the same answer; callers that must tell them apart need the
// optional form.
template <class T>
T parseFloatAnyStyleOr0(std::string_view text, std::string_view currency) {
    if (T value{}; readPlainDecimal(text, value)) return value;
    return parseFloatFullRules<T>(text, currency).value_or(T(0));
}

// Takes more than one byte in UTF-8, which is why currency is matched as a prefix of the text and
// not as one character.
constexpr std::string_view kInvariantCurrency = "\u00A4";
constexpr std::string_view kPoundSign = "\u00A3";

// Stricter than the float rules: one leading sign and then digits only, so "1,000" and "5.0" are
// refused. Values that do not fit T give nullopt and are never clamped.
template <class T>
std::optional<T> parseInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // This check has to come first: from_chars stops quietly at the first non-digit, and its end
    // position is not looked at below.
    if (text.empty() || !std::all_of(text.begin(), text.end(), isDigit)) return std::nullopt;
    uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc()) return std::nullopt;
    if (!negative) {
        if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(magnitude);
    }
    // Lets "-0" read as 0 for unsigned types too, ahead of the branch that refuses negatives.
    if (magnitude == 0) return T(0);
    if constexpr (std::is_unsigned_v<T>) {
        return std::nullopt;
    } else {
        // |min| is max + 1; the subtraction keeps the arithmetic inside the signed range.
        if (magnitude - 1 > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        // For int32_t, "-2147483648" has magnitude - 1 = 2147483647, which fits; negated and less
        // 1 it gives the minimum without overflow.
        return static_cast<T>(-static_cast<T>(magnitude - 1) - 1);
    }
}

// nullopt means the value is finite. The words match those parseSpecial reads, so they parse back.
std::optional<std::string> formatSpecial(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return std::nullopt;
}

// Inserts "," every three digits of the integer part of a plain decimal text.
std::string groupThousands(std::string text) {
    // Skipping the minus keeps "-123" from becoming "-,123".
    const size_t digitsStart = (!text.empty() && text[0] == '-') ? 1 : 0;
    size_t integerEnd = text.find('.');
    if (integerEnd == std::string::npos) integerEnd = text.size();
    // Works from right to left so positions still to visit do not shift: "1234567.5" gets a comma
    // at 4, then at 1, giving "1,234,567.5".
    for (size_t pos = integerEnd; pos > digitsStart + 3; pos -= 3) text.insert(pos - 3, 1, ',');
    return text;
}

int clampDecimals(int decimals) { return std::clamp(decimals, 0, 99); }

// precision: the digits a plain text may have before the point even when the shortest form has fewer.
template <class T>
std::string shortestText(T value, int precision) {
    if (auto special = formatSpecial(value)) return *special;
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value.
    // 1234.5 gives "1.2345e+03", so digits "12345", exponent 3 and scale 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    // text is "[-]d[.ddd]e(+|-)xx"
    const bool negative = text.front() == '-';
    const size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    const std::string_view exponentText = text.substr(ePos + 1);
    // from_chars accepts a "-" but not a "+", so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (value == 0) return out + "0";  // keeps the sign of -0
    const int count = static_cast<int>(digits.size());
    const int scale = exponent + 1;  // digits before the decimal point
    // With precision 15, 1e14 has scale 15 and prints in full, while 1e15 has scale 16 and prints
    // "1E+15". At the small end 0.0001 has scale -3 and stays plain; 0.00001 has -4 and prints
    // "1E-05".
    if (scale > std::max(count, precision) || scale < -3) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        return out + std::to_string(magnitude);
    }
    // 0.05 has digits "5" and scale -1, so one zero goes between "0." and the digits.
    if (scale <= 0) return out + "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    // 1200 has digits "12" and scale 4, so two zeros are appended.
    if (scale >= count) return out + digits + std::string(static_cast<size_t>(scale - count), '0');
    return out + digits.substr(0, static_cast<size_t>(scale)) + "." + digits.substr(static_cast<size_t>(scale));
}

struct Item {
    size_t index = 0;
    // Minimum width: positive pads on the left, negative pads on the right, 0 does nothing.
    int alignment = 0;
    // Points into the caller's pattern, so an Item must not outlive it.
    std::string_view format;
};

// Removes the digits from text even when it then fails. The upper limit keeps an alignment from
// asking for enormous padding.
bool readNumber(std::string_view& text, int& value) {
    size_t length = 0;
    while (length < text.size() && isDigit(text[length])) ++length;
    if (length == 0) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + length, value);
    text.remove_prefix(length);
    return error == std::errc() && value <= 1000000;
}

void skipSpaces(std::string_view& text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
}

// Reads the inside of "{...}" (without the braces).
std::optional<Item> parseItem(std::string_view text) {
    // "0, -8:F2" gives index 0, alignment -8 and format "F2". Spaces may follow the index but not
    // precede it, so "{ 0}" is malformed.
    Item item;
    int index = 0;
    if (!readNumber(text, index)) return std::nullopt;
    item.index = static_cast<size_t>(index);
    skipSpaces(text);
    if (text.starts_with(',')) {
        text.remove_prefix(1);
        skipSpaces(text);
        const bool left = text.starts_with('-');
        if (left) text.remove_prefix(1);
        if (!readNumber(text, item.alignment)) return std::nullopt;
        if (left) item.alignment = -item.alignment;
        skipSpaces(text);
    }
    // Everything after the colon is kept as it stands, spaces included; parseNumberFormat judges
    // it later.
    if (text.starts_with(':')) {
        item.format = text.substr(1);
        return item;
    }
    if (!text.empty()) return std::nullopt;
    return item;
}

// The number format an item asks for, parsed from its format text ("X8", "F2", "N").
struct NumberFormat {
    char kind = 0;  // upper-case letter, or 0 for none
    // Kept apart because kind is folded to upper case and no longer shows whether "x" or "X" was
    // asked for.
    bool lowerHex = false;
    // When empty, F and N use 2 decimals, and X and D add no padding.
    std::optional<int> precision;
};

// Empty text is a valid request for the general form. nullopt means an unknown letter or something
// other than digits after it.
std::optional<NumberFormat> parseNumberFormat(std::string_view text) {
    NumberFormat format;
    if (text.empty()) return format;
    format.kind = toUpperAscii(text.front());
    format.lowerHex = text.front() == 'x';
    if (format.kind != 'X' && format.kind != 'D' && format.kind != 'F' && format.kind != 'N') return std::nullopt;
    text.remove_prefix(1);
    if (text.empty()) return format;
    int precision = 0;
    if (!readNumber(text, precision) || !text.empty()) return std::nullopt;
    // "F200" is cut to 99 decimals, whereas "F2000000" is already refused by readNumber.
    format.precision = clampDecimals(precision);
    return format;
}

// Only lengthens, never cuts. Callers add any sign afterwards, so it does not count towards the
// minimum.
std::string padDigits(std::string digits, int minimum) {
    if (static_cast<int>(digits.size()) < minimum) digits.insert(0, static_cast<size_t>(minimum) - digits.size(), '0');
    return digits;
}

std::string formatHex(const FormatArg& arg, int64_t value, const NumberFormat& format) {
    // The argument's width decides how many bits a negative shows: -1 gives "FFFFFFFF" when not
    // wide and sixteen F's when wide.
    const uint64_t bits = arg.wide() ? static_cast<uint64_t>(value) : static_cast<uint32_t>(value);
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    std::string digits(buffer, result.ptr);
    if (!format.lowerHex) digits = toUpper(digits);
    return padDigits(std::move(digits), format.precision.value_or(0));
}

std::string formatDecimal(int64_t value, const NumberFormat& format) {
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type. -5 with "D3" then gives "-005".
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const std::string digits = padDigits(std::to_string(magnitude), format.precision.value_or(0));
    return value < 0 ? "-" + digits : digits;
}

// Integers stay exact in F and N: their decimals are all zero.
std::string formatIntegerFixed(int64_t value, const NumberFormat& format) {
    // Going through double would lose digits above 2^53. 1234567 with "N2" gives "1,234,567.00".
    std::string text = std::to_string(value);
    const int decimals = format.precision.value_or(2);
    if (decimals > 0) text += "." + std::string(static_cast<size_t>(decimals), '0');
    return format.kind == 'N' ? groupThousands(std::move(text)) : text;
}

std::string formatInteger(const FormatArg& arg, int64_t value, const NumberFormat& format) {
    switch (format.kind) {
    case 0: return std::to_string(value);
    case 'X': return formatHex(arg, value, format);
    case 'D': return formatDecimal(value, format);
    // Only F and N get here, because parseNumberFormat lets no other letters through.
    default: return formatIntegerFixed(value, format);
    }
}

// general is the shortest text made from the argument's own type, so a float 0.1 prints "0.1" and
// not the longer digits of its widened double.
std::optional<std::string> formatReal(double value, std::string general, const NumberFormat& format) {
    switch (format.kind) {
    case 0: return general;
    case 'F': return formatFixed(value, format.precision.value_or(2));
    case 'N': return formatNumber(value, format.precision.value_or(2));
    default: return std::nullopt;  // X and D need an integer
    }
}

std::string plainText(const FormatArg::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return formatBool(*flag);
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* single = std::get_if<float>(&value)) return formatShortest(*single);
    // std::get throws for any other alternative, so a type added to the variant needs its own
    // branch above.
    return formatShortest(std::get<double>(value));
}

// nullopt comes only from X or D on a real number; formatItem then falls back to plain text.
std::optional<std::string> formatWith(const FormatArg& arg, const NumberFormat& format) {
    const FormatArg::Value& value = arg.value();
    if (const auto* integer = std::get_if<int64_t>(&value)) return formatInteger(arg, *integer, format);
    if (const auto* real = std::get_if<double>(&value)) return formatReal(*real, formatShortest(*real), format);
    if (const auto* single = std::get_if<float>(&value)) return formatReal(*single, formatShortest(*single), format);
    return plainText(value);  // text and bools ignore formats
}

// Width is counted in bytes, so text with multi-byte UTF-8 characters gets fewer spaces than its
// visible length suggests. Longer text is not cut.
std::string align(std::string text, int alignment) {
    const size_t width = static_cast<size_t>(std::abs(alignment));
    if (text.size() >= width) return text;
    const std::string padding(width - text.size(), ' ');
    return alignment > 0 ? padding + text : text + padding;
}

std::string formatItem(std::string_view pattern, std::string_view raw, const Item& item,
                       std::initializer_list<FormatArg> args) {
    if (item.index >= args.size()) {
        log::error("formatComposite: item " + std::string(raw) + " has no argument (" + std::to_string(args.size()) +
                   " given) in \"" + std::string(pattern) + "\"");
        // The item is copied with its braces and without alignment, so the gap stays visible in
        // the output.
        return std::string(raw);
    }
    const FormatArg& arg = *(args.begin() + item.index);
    std::optional<std::string> text;
    // The format text is parsed before the argument's type is looked at, so an unknown letter is
    // logged even for a string, which would ignore a valid format.
    if (const std::optional<NumberFormat> format = parseNumberFormat(item.format)) text = formatWith(arg, *format);
    if (!text) {
        log::error("formatComposite: format \"" + std::string(item.format) + "\" does not fit argument " +
                   std::to_string(item.index) + " in \"" + std::string(pattern) + "\"; printed plainly");
        // Reached both for an unreadable format and for one that does not fit the type; the item
        // still gets its alignment.
        text = plainText(arg.value());
    }
    return align(std::move(*text), item.alignment);
}

}  // namespace

std::optional<double> parseFloatInvariant(std::string_view text) { return parseFloatAnyStyle<double>(text, kInvariantCurrency); }
std::optional<double> parseFloatEnGb(std::string_view text) { return parseFloatAnyStyle<double>(text, kPoundSign); }
// Parses straight into float, since going through double could round twice.
std::optional<float> parseFloat32Invariant(std::string_view text) { return parseFloatAnyStyle<float>(text, kInvariantCurrency); }
std::optional<float> parseFloat32EnGb(std::string_view text) { return parseFloatAnyStyle<float>(text, kPoundSign); }

namespace detail {
// The engine:: qualifier is needed: inside this namespace the bare name would find this function
// and not the template.
std::optional<double> parsePlainDecimal(std::string_view text) { return engine::parsePlainDecimal<double>(text); }
std::optional<float> parsePlainDecimal32(std::string_view text) { return engine::parsePlainDecimal<float>(text); }
// Skips the short path, so even a plain decimal is decided by the full rules.
std::optional<double> parseFloatInvariantFullRules(std::string_view text) {
    return parseFloatFullRules<double>(text, kInvariantCurrency);
}
std::optional<float> parseFloat32InvariantFullRules(std::string_view text) {
    return parseFloatFullRules<float>(text, kInvariantCurrency);
}
}  // namespace detail

double parseFloatInvariantOr0(std::string_view text) { return parseFloatAnyStyleOr0<double>(text, kInvariantCurrency); }
float parseFloat32InvariantOr0(std::string_view text) { return parseFloatAnyStyleOr0<float>(text, kInvariantCurrency); }

// "2147483648" is nullopt here but reads as parseInt64 or parseUInt32.
std::optional<int32_t> parseInt(std::string_view text) { return parseInteger<int32_t>(text); }
std::optional<int64_t> parseInt64(std::string_view text) { return parseInteger<int64_t>(text); }
std::optional<uint32_t> parseUInt32(std::string_view text) { return parseInteger<uint32_t>(text); }
std::optional<uint64_t> parseUInt64(std::string_view text) { return parseInteger<uint64_t>(text); }

std::string formatBool(bool value) { return value ? "True" : "False"; }

std::string formatFixed(double value, int decimals) {
    if (auto special = formatSpecial(value)) return *special;
    // 309 integer digits at most, the point, the sign and the decimals.
    std::string buffer(320 + static_cast<size_t>(clampDecimals(decimals)), '\0');
    // Rounds the exact stored binary value: 2.675 is held slightly below that, so 2 decimals give
    // "2.67". A negative that rounds to nothing keeps its sign, as in "-0.00".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      clampDecimals(decimals));
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return buffer;
}

std::string formatNumber(double value, int decimals) {
    // Must come before the grouping, which would put commas into the word "Infinity".
    if (auto special = formatSpecial(value)) return *special;
    return groupThousands(formatFixed(value, decimals));
}

// The limits differ by type: 10000000 prints in full as a double but as "1E+07" as a float.
std::string formatShortest(double value) { return shortestText(value, 15); }
std::string formatShortest(float value) { return shortestText(value, 7); }

// Always returns text: bad items are logged and copied. With 5 as the argument, "{{{0}}}" gives
// "{5}", since doubled braces are taken off before the item is read.
std::string formatComposite(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    std::string_view rest = pattern;
    while (!rest.empty()) {
        const size_t brace = rest.find_first_of("{}");
        // When no brace is left, brace is npos and substr takes the whole rest, so the append must
        // come before the break.
        out += rest.substr(0, brace);
        if (brace == std::string_view::npos) break;
        rest.remove_prefix(brace);
        if (rest.size() > 1 && rest[1] == rest[0]) {
            out += rest[0];
            rest.remove_prefix(2);
            continue;
        }
        // A lone "}" is one bad character; an unclosed "{" spoils the rest.
        const size_t close = rest.front() == '{' ? rest.find('}') : 0;
        // 0 can stand for a lone "}" because a search that starts on "{" never finds "}" at
        // position 0. The first "}" ends the item, so a format text cannot contain one.
        const std::optional<Item> item =
            (close == 0 || close == std::string_view::npos) ? std::nullopt : parseItem(rest.substr(1, close - 1));
        if (!item) {
            // For "a {0" the unclosed "{0" is copied and the loop ends; for a lone "}" the length
            // is 1 and reading goes on after it.
            const size_t length = close == std::string_view::npos ? rest.size() : close + 1;
            log::error("formatComposite: malformed item \"" + std::string(rest.substr(0, length)) + "\" in \"" +
                       std::string(pattern) + "\"; copied as is");
            out += rest.substr(0, length);
            rest.remove_prefix(length);
            continue;
        }
        out += formatItem(pattern, rest.substr(0, close + 1), *item, args);
        rest.remove_prefix(close + 1);
    }
    return out;
}

}  // namespace engine
