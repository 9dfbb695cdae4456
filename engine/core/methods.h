#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>

#include "engine/core/object.h"
#include "engine/data/type_registry.h"

namespace engine {

// The argument of a call by name: nothing, a float, an int, a bool or a text.
using MethodArgument = std::variant<std::monostate, float, int, bool, std::string>;

// What a method takes; the values follow the alternatives of MethodArgument.
enum class MethodArgKind { None, Float, Int, Bool, Text };

inline MethodArgKind kindOf(const MethodArgument& argument) { return static_cast<MethodArgKind>(argument.index()); }
// "nothing", "a float", "an int", "a bool", "a text": for messages.
std::string_view describeKind(MethodArgKind kind);

namespace detail {

// The parameter a registered callable takes after its target; void for none.
template <class F>
struct MethodParameter : MethodParameter<decltype(&F::operator())> {};  // a lambda or function object
template <class R, class C>
struct MethodParameter<R (C::*)()> { using type = void; };
template <class R, class C>
struct MethodParameter<R (C::*)() const> { using type = void; };
template <class R, class C>
struct MethodParameter<R (C::*)() noexcept> { using type = void; };
template <class R, class C>
struct MethodParameter<R (C::*)() const noexcept> { using type = void; };
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P)> { using type = P; };
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) const> { using type = P; };
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) noexcept> { using type = P; };
template <class R, class C, class P>
struct MethodParameter<R (C::*)(P) const noexcept> { using type = P; };
// The call operator of a function object, and plain functions, take the target first.
template <class R, class L, class Self>
struct MethodParameter<R (L::*)(Self&) const> { using type = void; };
template <class R, class L, class Self, class P>
struct MethodParameter<R (L::*)(Self&, P) const> { using type = P; };
template <class R, class Self>
struct MethodParameter<R (*)(Self&)> { using type = void; };
template <class R, class Self, class P>
struct MethodParameter<R (*)(Self&, P)> { using type = P; };

// The kind a value of type T is passed as; none for types a call by name cannot carry.
template <class T>
[[nodiscard]] constexpr std::optional<MethodArgKind> kindOfType() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<Plain, bool>) return MethodArgKind::Bool;
    else if constexpr (std::is_floating_point_v<Plain>) return MethodArgKind::Float;
    else if constexpr (std::is_integral_v<Plain>) return MethodArgKind::Int;
    else if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
        return MethodArgKind::Text;
    } else {
        return std::nullopt;
    }
}

template <class P>
constexpr MethodArgKind parameterKind() {
    if constexpr (std::is_void_v<P>) {
        return MethodArgKind::None;
    } else {
        static_assert(kindOfType<P>().has_value(), "a method by name takes nothing, a float, an int, a bool or a text");
        return *kindOfType<P>();
    }
}

// value as the argument of that kind; kind is kindOfType<T>().
template <MethodArgKind kind, class T>
MethodArgument toArgument(const T& value) {
    using Alternative = std::variant_alternative_t<static_cast<std::size_t>(kind), MethodArgument>;
    return MethodArgument(std::in_place_type<Alternative>, static_cast<Alternative>(value));
}

using MethodCall = std::function<void(Object&, const MethodArgument&)>;

}  // namespace detail

// Per-class tables from a method name to a callable, for calls by name: persistent UI calls,
// animation events, tween targets and delayed calls. A name has at most one method per argument
// kind on a class; a subclass's method of the same name and kind hides its base's. Register from
// static initialisers (ENGINE_METHOD) or on the main thread; call on the main thread.
class Methods {
public:
    // A member function of T, or a function object called as f(T&) or f(T&, argument), taking
    // nothing, a float (or double), an int (or another integer), a bool or a text (std::string,
    // std::string_view). Its result is ignored. Registering the same name and kind again replaces it.
    template <class T, class F>
    static void add(std::string name, F method);

    // Calls the method on the run-time class of target or its nearest base having one that takes
    // this argument. False when none does (logged once per class and name) or target is destroyed
    // (silent: a call on a destroyed object does nothing). Exceptions of the method propagate.
    static bool invoke(Object& target, std::string_view name);
    static bool invoke(Object& target, std::string_view name, float value);
    static bool invoke(Object& target, std::string_view name, double value) {
        return invoke(target, name, static_cast<float>(value));
    }
    static bool invoke(Object& target, std::string_view name, int value);
    static bool invoke(Object& target, std::string_view name, bool value);
    static bool invoke(Object& target, std::string_view name, std::string_view text);
    static bool invoke(Object& target, std::string_view name, const char* text) {
        return invoke(target, name, std::string_view(text));
    }
    static bool invokeWith(Object& target, std::string_view name, const MethodArgument& argument);

    // Silent check that a call with that kind of argument would find a method.
    static bool has(const Object& target, std::string_view name, MethodArgKind kind = MethodArgKind::None);

private:
    using IsInstance = bool (*)(const Object&);
    static void addEntry(std::type_index type, IsInstance isInstance, std::string name, MethodArgKind kind,
                         detail::MethodCall call);
};

template <class T, class F>
void Methods::add(std::string name, F method) {
    static_assert(std::is_polymorphic_v<T>, "methods by name belong to engine::Object classes or their interfaces");
    using Parameter = typename detail::MethodParameter<F>::type;
    constexpr MethodArgKind kind = detail::parameterKind<Parameter>();
    IsInstance isInstance = [](const Object& target) { return dynamic_cast<const T*>(&target) != nullptr; };
    detail::MethodCall call = [method](Object& target, const MethodArgument& argument) {
        T& self = dynamic_cast<T&>(target);
        if constexpr (kind == MethodArgKind::None) {
            std::invoke(method, self);
        } else {
            using Plain = std::remove_cvref_t<Parameter>;
            const auto& value = std::get<static_cast<std::size_t>(kind)>(argument);
            std::invoke(method, self, static_cast<Plain>(value));
        }
    };
    addEntry(typeid(T), isInstance, std::move(name), kind, std::move(call));
}

}  // namespace engine

// At namespace scope in a .cpp: registers Class::Method under the name "Method". An overloaded
// member needs ENGINE_METHOD_AS with a lambda that picks one.
#define ENGINE_METHOD(Class, Method) \
    ENGINE_DETAIL_REGISTER((::engine::Methods::add<Class>(#Method, &Class::Method)))
// Under an explicit name; callable is a member function or a function object f(Class&[, argument]).
#define ENGINE_METHOD_AS(Class, name, callable) \
    ENGINE_DETAIL_REGISTER((::engine::Methods::add<Class>(name, callable)))
