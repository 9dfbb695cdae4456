/*
 * Does the number reading and writing behind the field codecs and words their type and value
 * errors. Readers record an error in ctx before they report failure, so callers just pass the
 * failure on; parseKeyNumber() records none and leaves that to its caller. readFloats() builds on
 * readFloat(), and that on readDouble(), so range and text rules sit in one place. ctx.strict
 * switches off the lenient forms: integral floats for integers, and texts for non-finite numbers.
 */
#include "engine/data/field_codecs.h"

#include <cfloat>
#include <cmath>

#include "engine/base/numbers.h"

namespace engine::detail {
namespace {

std::string_view kindOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    // Goes by how the number is stored, not by its value, so 2.0 counts as fractional too.
    case Json::value_t::number_float: return "a fractional number";
    default: return "a number";
    }
}

template <class Number>
std::string integerRange(Number min, Number max) {
    return "an integer from " + std::to_string(min) + " to " + std::to_string(max);
}

// Data files write integers as such; saves may hold an integral float.
std::optional<double> integralDouble(const Json& value, FieldContext& ctx) {
    if (ctx.strict) {
        typeError(ctx, "an integer", value);
        return std::nullopt;
    }
    double number = value.get<double>();
    // The finite check is needed because trunc() of infinity is infinity, which would pass as
    // whole. 3.0 is accepted, 3.5 is not.
    if (std::isfinite(number) && number == std::trunc(number)) return number;
    ctx.error("expected an integer, got " + dumpJson(value));
    return std::nullopt;
}

// The texts that stand for the non-finite numbers JSON cannot hold.
std::optional<double> nonFinite(const std::string& text) {
    if (text == "NaN") return std::nan("");
    if (text == "Infinity") return HUGE_VAL;
    if (text == "-Infinity") return -HUGE_VAL;
    return std::nullopt;
}

template <class Number>
bool parseWholeNumber(std::string_view text, Number& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be used up: "12a" stops at the "a" and fails, though out may already
    // hold 12. A leading plus or blank fails as well.
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void typeError(FieldContext& ctx, std::string_view expected, const Json& got) {
    ctx.error("expected " + std::string(expected) + ", got " + std::string(kindOf(got)));
}

void valueError(FieldContext& ctx, std::string_view expected, const Json& got) {
    // Numbers as limits are written (formatShortest), texts quoted.
    ctx.error("expected " + std::string(expected) + ", got " + (got.is_number() ? cellText(got) : dumpJson(got)));
}

std::optional<std::int64_t> readSigned(const Json& value, std::int64_t min, std::int64_t max, FieldContext& ctx) {
    switch (value.type()) {
    case Json::value_t::number_integer: {
        auto number = value.get<std::int64_t>();
        if (number >= min && number <= max) return number;
        break;
    }
    // The parser stores non-negative integers as unsigned, so 5 arrives here and -5 in the case
    // above. Only max is checked, which relies on min being zero or less, as it is for
    // readInteger(). Comparing before the cast keeps values beyond the signed range from wrapping
    // to negative.
    case Json::value_t::number_unsigned: {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(number);
        break;
    }
    case Json::value_t::number_float: {
        auto number = integralDouble(value, ctx);
        if (!number) return std::nullopt;
        // max + 1 is a power of two, exact as a double, unlike max itself.
        if (*number >= static_cast<double>(min) && *number < static_cast<double>(max / 2 + 1) * 2)
            return static_cast<std::int64_t>(*number);
        break;
    }
    default: typeError(ctx, "an integer", value); return std::nullopt;
    }
    // Reached when the value is a whole number outside the range: 200 for a signed 8-bit field
    // reports "an integer from -128 to 127".
    valueError(ctx, integerRange(min, max), value);
    return std::nullopt;
}

std::optional<std::uint64_t> readUnsigned(const Json& value, std::uint64_t max, FieldContext& ctx) {
    switch (value.type()) {
    case Json::value_t::number_integer: {
        auto number = value.get<std::int64_t>();
        if (number >= 0 && static_cast<std::uint64_t>(number) <= max) return static_cast<std::uint64_t>(number);
        break;
    }
    case Json::value_t::number_unsigned: {
        auto number = value.get<std::uint64_t>();
        if (number <= max) return number;
        break;
    }
    case Json::value_t::number_float: {
        auto number = integralDouble(value, ctx);
        if (!number) return std::nullopt;
        // For a max of 255 the bound is (127 + 1) * 2 = 256, so 255.0 passes and 256.0 does not.
        // For the largest 64-bit max, adding 1 directly would wrap to 0; halving first gives 2^63,
        // doubled as a double to 2^64.
        if (*number >= 0 && *number < static_cast<double>(max / 2 + 1) * 2) return static_cast<std::uint64_t>(*number);
        break;
    }
    default: typeError(ctx, "an integer", value); return std::nullopt;
    }
    valueError(ctx, integerRange(std::uint64_t{0}, max), value);
    return std::nullopt;
}

std::optional<double> readDouble(const Json& value, FieldContext& ctx) {
    if (value.is_string() && !ctx.strict) {
        if (auto special = nonFinite(value.get_ref<const std::string&>())) return special;
    }
    if (!value.is_number()) {
        typeError(ctx, "a number", value);
        return std::nullopt;
    }
    double number = value.get<double>();
    // A non-finite result can come only from the texts above; a JSON number that is itself
    // infinite or NaN is refused.
    if (!std::isfinite(number)) {
        ctx.error("expected a number within the range of a double");
        return std::nullopt;
    }
    return number;
}

std::optional<float> readFloat(const Json& value, FieldContext& ctx) {
    auto number = readDouble(value, ctx);
    if (!number) return std::nullopt;
    // From the midpoint between the largest float and 2^128 on, the nearest float is infinity.
    constexpr double limit = 0x1.ffffffp127;
    // Infinity and NaN read from text skip this check and convert as they are; a finite 1e39 is
    // refused, since no float comes near it.
    if (std::isfinite(*number) && std::fabs(*number) >= limit) {
        valueError(ctx, "a number within the range of a float", value);
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

void writeDouble(double value, JsonOut& out) {
    if (std::isfinite(value)) out.number(value);
    else out.text(formatShortest(value));
}

// Widened directly, 0.1f would be written as 0.10000000149011612; going by way of its own text
// "0.1" gives the double that writes as 0.1.
void writeFloat(float value, JsonOut& out) {
    if (!std::isfinite(value)) {
        out.text(formatShortest(value));
        return;
    }
    // The double nearest the float's shortest text writes as that same short text.
    char buffer[32];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, written.ptr, shortest);
    out.number(shortest);
}

Json writeFloat(float value) {
    return toJson([value](JsonOut& out) { writeFloat(value, out); });
}

// The caller fills out with defaults first and gives it room for one float per name. On failure
// some elements may already be overwritten, so the codec for the math types passes a scratch array
// and copies it only on success.
bool readFloats(const Json& value, std::span<const std::string_view> names, std::span<float> out, size_t minCount,
                FieldContext& ctx) {
    if (value.is_object()) {
        for (size_t i = 0; i < names.size(); ++i) {
            auto found = value.find(names[i]);
            // An object may leave out any member, even all of them, since minCount applies to
            // arrays only; members with other names are ignored.
            if (found == value.end()) continue;
            FieldContext::Member member(ctx, names[i]);
            auto number = readFloat(*found, ctx);
            if (!number) return false;
            out[i] = *number;
        }
        return true;
    }
    if (!value.is_array()) {
        typeError(ctx, "an array of numbers or an object", value);
        return false;
    }
    // For Vector3, with a minimum of 2, [1, 2] passes and z keeps its default, while [1] reports
    // "expected 2 to 3 numbers, got 1".
    if (value.size() < minCount || value.size() > names.size()) {
        ctx.error("expected " + std::to_string(minCount) +
                  (minCount == names.size() ? "" : " to " + std::to_string(names.size())) + " numbers, got " +
                  std::to_string(value.size()));
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        FieldContext::Member member(ctx, indexName(i));
        auto number = readFloat(value[i], ctx);
        if (!number) return false;
        out[i] = *number;
    }
    return true;
}

void writeFloats(std::span<const float> values, JsonOut& out) {
    out.beginArray();
    for (float value : values) writeFloat(value, out);
    out.endArray();
}

// These two widths serve all integer map keys. MapKey then checks the narrower type, so "300"
// parses here but is refused for an 8-bit key.
bool parseKeyNumber(std::string_view text, std::int64_t& out) { return parseWholeNumber(text, out); }
bool parseKeyNumber(std::string_view text, std::uint64_t& out) { return parseWholeNumber(text, out); }

// Index 2 gives "[2]", the path part under which array elements report their errors.
std::string indexName(size_t index) { return "[" + std::to_string(index) + "]"; }

}  // namespace engine::detail
