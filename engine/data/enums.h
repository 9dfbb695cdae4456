#pragma once

#include <charconv>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/text.h"

namespace engine {

template <class E>
struct EnumEntry {
    std::string_view name;
    E value;
};

// Name <-> value table of one enum type, in declaration order. Made by ENGINE_ENUM.
template <class E>
class EnumTable {
public:
    EnumTable(std::initializer_list<EnumEntry<E>> entries) : m_entries(entries) {}
    const std::vector<EnumEntry<E>>& entries() const { return m_entries; }

private:
    std::vector<EnumEntry<E>> m_entries;
};

// An enum with a table: ENGINE_ENUM found by argument-dependent lookup.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { engineEnumTable(e) } -> std::same_as<const EnumTable<E>&>;
};

namespace detail {

template <class E>
[[nodiscard]] std::optional<E> parseEnumNumber(std::string_view text) {
    using U = std::underlying_type_t<E>;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    U number{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return static_cast<E>(number);
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> findEnumName(std::string_view text, bool ignoreCase) {
    for (const auto& entry : engineEnumTable(E{}).entries()) {
        if (ignoreCase ? equalsIgnoreCase(entry.name, text) : entry.name == text) return entry.value;
    }
    return std::nullopt;
}

}  // namespace detail

// The value's name, or its number when the value has none (or the enum has no table).
template <class E>
    requires std::is_enum_v<E>
std::string enumToName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const auto& entry : engineEnumTable(value).entries()) {
            if (entry.value == value) return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// A name in any (ASCII) case, or a number; surrounding blanks ignored.
template <NamedEnum E>
[[nodiscard]] std::optional<E> parseEnumIgnoreCase(std::string_view text) {
    text = trimBlanks(text);
    if (auto named = detail::findEnumName<E>(text, true)) return named;
    return detail::parseEnumNumber<E>(text);
}

// Exactly a name, same case, nothing around it; numbers refused.
template <NamedEnum E>
[[nodiscard]] std::optional<E> parseEnumName(std::string_view text) {
    return detail::findEnumName<E>(text, false);
}

// A name in the same case, or a number; surrounding blanks ignored.
template <NamedEnum E>
[[nodiscard]] std::optional<E> parseEnum(std::string_view text) {
    text = trimBlanks(text);
    if (auto named = detail::findEnumName<E>(text, false)) return named;
    return detail::parseEnumNumber<E>(text);
}

}  // namespace engine

// Beside the enum, at the scope of its namespace:
//   ENGINE_ENUM(Language, {"en", Language::en}, {"fr", Language::fr})
// For an enum declared inside a class, use ENGINE_ENUM_MEMBER inside that class.
#define ENGINE_ENUM(Type, ...)                                                   \
    inline const ::engine::EnumTable<Type>& engineEnumTable(Type) {              \
        static const ::engine::EnumTable<Type> table{__VA_ARGS__};               \
        return table;                                                            \
    }
#define ENGINE_ENUM_MEMBER(Type, ...)                               \
    friend const ::engine::EnumTable<Type>& engineEnumTable(Type) { \
        static const ::engine::EnumTable<Type> table{__VA_ARGS__};  \
        return table;                                               \
    }
