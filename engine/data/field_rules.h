#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/data/enums.h"
#include "engine/data/field_codecs.h"

namespace engine {

// What a member of a data file must hold beyond its type; checked when reading, ignored otherwise:
//   f("speed", speed, {.min = 0})("name", name, {.required = true, .minCount = 1});
struct FieldRule {
    bool required = false;      // absent is an error
    bool nullable = false;      // null reads as absent, in strict files too
    bool byName = false;        // enums: one of the table's names in its case; numbers refused
    std::optional<double> min = std::nullopt;  // numbers (an optional's value too), inclusive
    std::optional<double> max = std::nullopt;
    size_t minCount = 0;  // characters of a text, elements of an array, members of a map
    size_t maxCount = std::numeric_limits<size_t>::max();
};

namespace detail {

// "a number from 0 to 1", "an integer >= 0": what the limits of the rule allow.
std::string limitText(bool integral, const FieldRule& rule);
// "expected a non-empty text", "expected 1 to 4 elements, got 5".
std::string countError(bool text, const FieldRule& rule, size_t count);

template <class T>
inline constexpr bool isOptional = false;
template <class T>
inline constexpr bool isOptional<std::optional<T>> = true;

template <class T>
bool checkRule(const T& value, const FieldRule& rule, const Json& json, FieldContext& ctx) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        const auto number = static_cast<double>(value);
        if ((rule.min && !(number >= *rule.min)) || (rule.max && !(number <= *rule.max))) {
            valueError(ctx, limitText(std::is_integral_v<T>, rule), json);
            return false;
        }
    } else if constexpr (isOptional<T>) {
        return !value || checkRule(*value, rule, json, ctx);
    } else if constexpr (requires { value.size(); }) {
        if (value.size() < rule.minCount || value.size() > rule.maxCount) {
            ctx.error(countError(std::is_same_v<T, std::string>, rule, value.size()));
            return false;
        }
    }
    return true;
}

// Exactly one of the table's names; the message lists them.
template <NamedEnum E>
bool readEnumName(const Json& value, E& out, FieldContext& ctx) {
    std::optional<E> parsed;
    if (value.is_string()) parsed = parseEnumName<E>(value.get_ref<const std::string&>());
    if (parsed) {
        out = *parsed;
        return true;
    }
    std::string names;
    for (const auto& entry : engineEnumTable(E{}).entries()) {
        names += (names.empty() ? "" : ", ") + std::string(entry.name);
    }
    const std::string expected = "one of " + names;
    if (value.is_string()) valueError(ctx, expected, value);
    else typeError(ctx, expected, value);
    return false;
}

// Reads through the codec (or the enum's names), then checks the rule; out is set only when both pass.
template <class T>
bool readChecked(const Json& value, T& out, const FieldRule& rule, FieldContext& ctx) {
    T item{};
    bool read = false;
    if constexpr (NamedEnum<T>) {
        read = rule.byName ? readEnumName(value, item, ctx) : FieldCodec<T>::read(value, item, ctx);
    } else {
        read = FieldCodec<T>::read(value, item, ctx);
    }
    if (!read || !checkRule(item, rule, value, ctx)) return false;
    out = std::move(item);
    return true;
}

}  // namespace detail
}  // namespace engine
