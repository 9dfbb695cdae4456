#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/enums.h"
#include "engine/data/field_context.h"

namespace engine {
namespace detail {

// Records "expected <what>, got <kind of value>".
void typeError(FieldContext& ctx, std::string_view expected, const Json& got);
// Records "expected <what>, got <the value>".
void valueError(FieldContext& ctx, std::string_view expected, const Json& got);
// Null standing for an empty text, array, map or record, or for none; strict data files refuse it.
inline bool readsAsEmpty(const Json& value, const FieldContext& ctx) { return value.is_null() && !ctx.strict; }
// Integers (or integral floats, but not in strict data files) within [min, max]; anything else is an error.
[[nodiscard]] std::optional<std::int64_t> readSigned(const Json& value, std::int64_t min, std::int64_t max, FieldContext& ctx);
std::optional<std::uint64_t> readUnsigned(const Json& value, std::uint64_t max, FieldContext& ctx);
// Numbers, and the texts "NaN", "Infinity", "-Infinity" that the writers use for the non-finite (not in strict
// data files).
[[nodiscard]] std::optional<double> readDouble(const Json& value, FieldContext& ctx);
// As readDouble, refusing finite values beyond the float range.
[[nodiscard]] std::optional<float> readFloat(const Json& value, FieldContext& ctx);
// Shortest round-trip numbers; non-finite values as the texts above (JSON has no such numbers).
void writeDouble(double value, JsonOut& out);
void writeFloat(float value, JsonOut& out);
Json writeFloat(float value);
// An array of minCount..names.size() numbers, or an object with the given member names; out holds
// the defaults that missing parts keep. False after ctx.error.
bool readFloats(const Json& value, std::span<const std::string_view> names, std::span<float> out, size_t minCount,
                FieldContext& ctx);
void writeFloats(std::span<const float> values, JsonOut& out);
bool parseKeyNumber(std::string_view text, std::int64_t& out);
bool parseKeyNumber(std::string_view text, std::uint64_t& out);
std::string indexName(size_t index);

template <class T>
bool readInteger(const Json& value, T& out, FieldContext& ctx) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        auto number = readSigned(value, Limits::min(), Limits::max(), ctx);
        if (!number) return false;
        out = static_cast<T>(*number);
    } else {
        auto number = readUnsigned(value, Limits::max(), ctx);
        if (!number) return false;
        out = static_cast<T>(*number);
    }
    return true;
}

// Reads each element of a JSON array through readElement(element); null reads as empty.
template <class ReadElement>
bool readArray(const Json& value, FieldContext& ctx, ReadElement readElement) {
    if (readsAsEmpty(value, ctx)) return true;
    if (!value.is_array()) {
        typeError(ctx, "an array", value);
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        FieldContext::Member member(ctx, indexName(i));
        if (!readElement(value[i])) return false;
    }
    return true;
}

template <class Range>
void writeArray(const Range& range, JsonOut& out, FieldContext& ctx) {
    out.beginArray();
    size_t i = 0;
    for (const auto& element : range) {
        FieldContext::Member member(ctx, indexName(i++));
        writeValue(element, out, ctx);
    }
    out.endArray();
}

// {"Item1": first, "Item2": second}.
template <class A, class B>
void writePair(const A& first, const B& second, JsonOut& out, FieldContext& ctx) {
    out.beginObject();
    {
        FieldContext::Member member(ctx, "Item1");
        out.key("Item1");
        writeValue(first, out, ctx);
    }
    FieldContext::Member member(ctx, "Item2");
    out.key("Item2");
    writeValue(second, out, ctx);
    out.endObject();
}

// Float members of the small math types, in their written order.
template <class T>
struct FloatLayout;
template <>
struct FloatLayout<Vector2> {
    static constexpr std::array<float Vector2::*, 2> members{&Vector2::x, &Vector2::y};
    static constexpr std::array<std::string_view, 2> names{"x", "y"};
    static constexpr size_t minCount = 2;
};
template <>
struct FloatLayout<Vector3> {
    static constexpr std::array<float Vector3::*, 3> members{&Vector3::x, &Vector3::y, &Vector3::z};
    static constexpr std::array<std::string_view, 3> names{"x", "y", "z"};
    static constexpr size_t minCount = 2;  // a 2D point reads with z = 0
};
template <>
struct FloatLayout<Quaternion> {
    static constexpr std::array<float Quaternion::*, 4> members{&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                                                &Quaternion::w};
    static constexpr std::array<std::string_view, 4> names{"x", "y", "z", "w"};
    static constexpr size_t minCount = 4;
};
template <>
struct FloatLayout<Color> {
    static constexpr std::array<float Color::*, 4> members{&Color::r, &Color::g, &Color::b, &Color::a};
    static constexpr std::array<std::string_view, 4> names{"r", "g", "b", "a"};
    static constexpr size_t minCount = 3;  // opaque when alpha is left out
};
template <>
struct FloatLayout<Rect> {
    static constexpr std::array<float Rect::*, 4> members{&Rect::x, &Rect::y, &Rect::width, &Rect::height};
    static constexpr std::array<std::string_view, 4> names{"x", "y", "width", "height"};
    static constexpr size_t minCount = 4;
};

// Map keys are member names: texts as they are, integers in decimal, enums by name (numbers accepted).
template <class K, class = void>
struct MapKey;
template <>
struct MapKey<std::string> {
    static const std::string& text(const std::string& key) { return key; }
    static bool parse(const std::string& text, std::string& key) {
        key = text;
        return true;
    }
};
template <class K>
struct MapKey<K, std::enable_if_t<std::is_integral_v<K> && !std::is_same_v<K, bool>>> {
    static std::string text(K key) { return std::to_string(key); }
    static bool parse(const std::string& text, K& key) {
        using Wide = std::conditional_t<std::is_signed_v<K>, std::int64_t, std::uint64_t>;
        Wide wide{};
        if (!parseKeyNumber(text, wide)) return false;
        if (!std::in_range<K>(wide)) return false;
        key = static_cast<K>(wide);
        return true;
    }
};
template <class K>
struct MapKey<K, std::enable_if_t<std::is_enum_v<K>>> {
    static std::string text(K key) { return enumToName(key); }
    static bool parse(const std::string& text, K& key) {
        std::optional<K> parsed;
        if constexpr (NamedEnum<K>) parsed = parseEnumIgnoreCase<K>(text);
        else parsed = parseEnumNumber<K>(text);
        if (!parsed) return false;
        key = *parsed;
        return true;
    }
};

template <class T>
Factory factoryFor() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        return [] { return std::unique_ptr<Reflected>(std::make_unique<T>()); };
    } else {
        return {};
    }
}

// The owned object a JSON value describes, as a T; nullptr is "none" when ok is true.
template <class T>
std::unique_ptr<T> readOwned(const Json& value, bool& ok, FieldContext& ctx) {
    ok = true;
    if (value.is_null()) return nullptr;
    std::unique_ptr<Reflected> made = readObject(value, typeid(T), factoryFor<T>(), ctx);
    auto* cast = dynamic_cast<T*>(made.get());
    if (!cast) {
        ok = false;
        return nullptr;
    }
    made.release();
    return std::unique_ptr<T>(cast);
}

}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void write(bool value, JsonOut& out, FieldContext&) { out.boolean(value); }
    static bool read(const Json& value, bool& out, FieldContext& ctx) {
        if (!value.is_boolean()) {
            detail::typeError(ctx, "true or false", value);
            return false;
        }
        out = value.get<bool>();
        return true;
    }
};

// Every integer width, over its full range; out of range is an error, never a wrap.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void write(T value, JsonOut& out, FieldContext&) {
        if constexpr (std::is_signed_v<T>) out.integer(value);
        else out.unsignedInteger(value);
    }
    static bool read(const Json& value, T& out, FieldContext& ctx) { return detail::readInteger(value, out, ctx); }
};

template <>
struct FieldCodec<float> {
    static void write(float value, JsonOut& out, FieldContext&) { detail::writeFloat(value, out); }
    static bool read(const Json& value, float& out, FieldContext& ctx) {
        auto number = detail::readFloat(value, ctx);
        if (number) out = *number;
        return number.has_value();
    }
};

template <>
struct FieldCodec<double> {
    static void write(double value, JsonOut& out, FieldContext&) { detail::writeDouble(value, out); }
    static bool read(const Json& value, double& out, FieldContext& ctx) {
        auto number = detail::readDouble(value, ctx);
        if (number) out = *number;
        return number.has_value();
    }
};

// Null reads as the empty text.
template <>
struct FieldCodec<std::string> {
    static void write(const std::string& value, JsonOut& out, FieldContext&) { out.text(value); }
    static bool read(const Json& value, std::string& out, FieldContext& ctx) {
        if (detail::readsAsEmpty(value, ctx)) {
            out.clear();
            return true;
        }
        if (!value.is_string()) {
            detail::typeError(ctx, "a text", value);
            return false;
        }
        out = value.get_ref<const std::string&>();
        return true;
    }
};

// Written as the number; a registered name (any case) is also read.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Number = std::underlying_type_t<E>;
    static void write(E value, JsonOut& out, FieldContext& ctx) { writeValue(static_cast<Number>(value), out, ctx); }
    static bool read(const Json& value, E& out, FieldContext& ctx) {
        if constexpr (NamedEnum<E>) {
            if (value.is_string()) return readName(value.get_ref<const std::string&>(), out, ctx);
        }
        Number number{};
        if (!detail::readInteger(value, number, ctx)) return false;
        out = static_cast<E>(number);
        return true;
    }

private:
    static bool readName(const std::string& text, E& out, FieldContext& ctx) {
        auto parsed = parseEnumIgnoreCase<E>(text);
        if (!parsed) {
            ctx.error("\"" + text + "\" names no value of the enum");
            return false;
        }
        out = *parsed;
        return true;
    }
};

// Vector2, Vector3, Quaternion, Color, Rect: written as arrays, read from arrays or objects.
template <class T>
struct FieldCodec<T, std::void_t<decltype(detail::FloatLayout<T>::members)>> {
    using Layout = detail::FloatLayout<T>;
    static constexpr size_t count = Layout::members.size();

    static void write(const T& value, JsonOut& out, FieldContext&) {
        std::array<float, count> parts{};
        for (size_t i = 0; i < count; ++i) parts[i] = value.*Layout::members[i];
        detail::writeFloats(parts, out);
    }
    static bool read(const Json& value, T& out, FieldContext& ctx) {
        T fresh{};
        std::array<float, count> parts{};
        for (size_t i = 0; i < count; ++i) parts[i] = fresh.*Layout::members[i];
        if (!detail::readFloats(value, Layout::names, parts, Layout::minCount, ctx)) return false;
        for (size_t i = 0; i < count; ++i) fresh.*Layout::members[i] = parts[i];
        out = fresh;
        return true;
    }
};

namespace detail {
// An array in the container's own order; reading builds a fresh container, element by element.
template <class Container>
struct SequenceCodec {
    using T = typename Container::value_type;
    static void write(const Container& value, JsonOut& out, FieldContext& ctx) { writeArray(value, out, ctx); }
    static bool read(const Json& value, Container& out, FieldContext& ctx) {
        Container fresh;
        bool ok = readArray(value, ctx, [&](const Json& element) {
            T item{};
            if (!FieldCodec<T>::read(element, item, ctx)) return false;
            fresh.insert(fresh.end(), std::move(item));
            return true;
        });
        if (ok) out = std::move(fresh);
        return ok;
    }
};
}  // namespace detail

template <class T, class A>
struct FieldCodec<std::vector<T, A>> : detail::SequenceCodec<std::vector<T, A>> {};
// An array in set order.
template <class T, class C, class A>
struct FieldCodec<std::set<T, C, A>> : detail::SequenceCodec<std::set<T, C, A>> {};

// A map as an object, one member per key in the map's own order (text keys as they are, integer keys
// in decimal, enum keys by name); reading builds a fresh map.
namespace detail {
template <class Map, class K, class T>
struct KeyedCodec {
    using Key = MapKey<K>;
    static void write(const Map& value, JsonOut& out, FieldContext& ctx) {
        out.beginObject();
        for (const auto& [key, item] : value) {
            decltype(auto) name = Key::text(key);
            FieldContext::Member member(ctx, name);
            out.key(name);
            writeValue(item, out, ctx);
        }
        out.endObject();
    }
    static bool read(const Json& value, Map& out, FieldContext& ctx) {
        if (readsAsEmpty(value, ctx)) {
            out.clear();
            return true;
        }
        if (!value.is_object()) {
            detail::typeError(ctx, "an object", value);
            return false;
        }
        Map fresh;
        for (const auto& [name, element] : value.items()) {
            FieldContext::Member member(ctx, name);
            K key{};
            if (!Key::parse(name, key)) {
                ctx.error("\"" + name + "\" is not a valid key");
                return false;
            }
            T item{};
            if (!FieldCodec<T>::read(element, item, ctx)) return false;
            fresh.insert_or_assign(std::move(key), std::move(item));
        }
        out = std::move(fresh);
        return true;
    }
};
}  // namespace detail

template <class K, class T, class C, class A>
struct FieldCodec<std::map<K, T, C, A>> : detail::KeyedCodec<std::map<K, T, C, A>, K, T> {};

// {"Item1": first, "Item2": second}; a missing item keeps its default.
template <class A, class B>
struct FieldCodec<std::pair<A, B>> {
    static void write(const std::pair<A, B>& value, JsonOut& out, FieldContext& ctx) {
        detail::writePair(value.first, value.second, out, ctx);
    }
    static bool read(const Json& value, std::pair<A, B>& out, FieldContext& ctx) {
        if (!value.is_object()) {
            detail::typeError(ctx, "an object with Item1 and Item2", value);
            return false;
        }
        std::pair<A, B> fresh{};
        if (!readItem(value, "Item1", fresh.first, ctx) || !readItem(value, "Item2", fresh.second, ctx)) return false;
        out = std::move(fresh);
        return true;
    }

private:
    template <class T>
    static bool readItem(const Json& value, const char* name, T& item, FieldContext& ctx) {
        auto found = value.find(name);
        if (found == value.end()) return true;
        FieldContext::Member member(ctx, name);
        return FieldCodec<T>::read(*found, item, ctx);
    }
};

// Null for none.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void write(const std::optional<T>& value, JsonOut& out, FieldContext& ctx) {
        if (value) writeValue(*value, out, ctx);
        else out.null();
    }
    static bool read(const Json& value, std::optional<T>& out, FieldContext& ctx) {
        if (detail::readsAsEmpty(value, ctx)) {
            out.reset();
            return true;
        }
        T item{};
        if (!FieldCodec<T>::read(value, item, ctx)) return false;
        out = std::move(item);
        return true;
    }
};

// A record held by value: its own field list as an object; null reads as a fresh default record.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_base_of_v<Reflected, T> && !std::is_abstract_v<T>>> {
    // Writing visits the field list, which binds members non-const; nothing is changed.
    static void write(const T& value, JsonOut& out, FieldContext& ctx) { writeFields(const_cast<T&>(value), out, ctx); }
    static bool read(const Json& value, T& out, FieldContext& ctx) {
        T fresh{};
        if (!detail::readsAsEmpty(value, ctx) && !readFields(fresh, value, ctx, ctx.reportUnknown)) return false;
        out = std::move(fresh);
        return true;
    }
};

namespace detail {
// An owned polymorphic object: led by "$type" when the class differs from T; null for none.
template <class Owner, class T>
struct OwnerCodec {
    static void write(const Owner& value, JsonOut& out, FieldContext& ctx) {
        if (value) writeObject(*value, typeid(T), out, ctx);
        else out.null();
    }
    static bool read(const Json& value, Owner& out, FieldContext& ctx) {
        bool ok = false;
        std::unique_ptr<T> made = readOwned<T>(value, ok, ctx);
        if (ok) out = std::move(made);
        return ok;
    }
};
}  // namespace detail

template <class T>
struct FieldCodec<std::unique_ptr<T>, std::enable_if_t<std::is_base_of_v<Reflected, T>>>
    : detail::OwnerCodec<std::unique_ptr<T>, T> {};
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Reflected, T>>>
    : detail::OwnerCodec<std::shared_ptr<T>, T> {};

}  // namespace engine
