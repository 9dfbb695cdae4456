#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/data/reflected.h"

namespace engine {

// What the registry knows of one class: names, base link, and how to build it.
struct TypeInfo {
    std::string fullName;       // "Root.ROOT_MainConfig"; nested "A.B.Class"; stable, saves contain it
    std::string simpleName;     // last part: "ROOT_MainConfig"
    std::string rootNamespace;  // first part: "Root"; gives the mode key
    std::type_index type;
    std::optional<std::type_index> base;  // direct base class; resolved lazily, so it may register later
    bool isAbstract = false;
    bool isInterface = false;
    std::function<std::unique_ptr<Reflected>()> factory;                    // empty: abstract or needs an argument
    std::function<std::unique_ptr<Reflected>(std::string)> factoryWithArg;  // one text argument (a sheet id)
};

// Process-wide run-time lookup of classes by name and by base, construction by name, and named
// callables per class. Register from static initialisers (ENGINE_REGISTER) or on the main thread.
class TypeRegistry {
public:
    // Registers T under its full name; Base is its direct base class (void for none).
    template <class T, class Base>
    static void add(std::string fullName);
    // As add, with a factory taking one text argument (and the plain one too when T has it).
    template <class T, class Base>
    static void addWithArg(std::string fullName);
    // A class that is abstract in the design though C++ could build it: never constructed by name.
    template <class T, class Base>
    static void addAbstract(std::string fullName);
    // An interface: listed for lookups, never constructed, never counted as a subclass.
    template <class T>
    static void addInterface(std::string fullName);

    // nullptr when T is not registered; silent (asking about the run-time class is routine).
    static const TypeInfo* find(std::type_index type);
    // Qualified name first, then exact simple name; never a substring. A miss is logged.
    static const TypeInfo* find(std::string_view name);
    // Exact full name only, silent; for names read from saves.
    static const TypeInfo* findFullName(std::string_view fullName);

    // New instance by name; nullptr (logged) when unknown, abstract or needing an argument.
    static std::unique_ptr<Reflected> create(std::string_view name);
    // New instance through the one-text-argument factory; nullptr (logged) when there is none.
    static std::unique_ptr<Reflected> create(std::string_view name, std::string arg);
    // As create, and nullptr (logged) unless the class is a Base.
    template <class Base>
    static std::unique_ptr<Base> createAs(std::string_view name);

    // Concrete classes deriving from base directly or not, not base itself, no interfaces; registration order.
    static std::vector<const TypeInfo*> subclassesOf(std::type_index base);
    // True when base is on the base chain of info (not info itself).
    static bool isSubclassOf(const TypeInfo& info, std::type_index base);
    // Full names of the registered bases, nearest first, the class itself excluded.
    static std::vector<std::string> baseChain(const TypeInfo& info);
    // Classes whose root namespace is `root`, registration order.
    static std::vector<const TypeInfo*> inNamespace(std::string_view root);
    static std::vector<const TypeInfo*> all();
    // Registered full name, or the compiler's readable name when unregistered; for messages.
    static std::string nameOf(std::type_index type);

private:
    static void addType(TypeInfo info);
    static void logNotA(std::string_view name, std::type_index base);
    static TypeInfo makeInfo(std::string fullName, std::type_index type, std::optional<std::type_index> base);

    template <class T, class Base>
    static TypeInfo describe(std::string fullName);
};

template <class T, class Base>
TypeInfo TypeRegistry::describe(std::string fullName) {
    static_assert(std::is_base_of_v<Reflected, T>, "registered classes derive from engine::Reflected");
    static_assert(std::is_void_v<Base> || std::is_base_of_v<Base, T>, "Base must be a base class of T");
    std::optional<std::type_index> base;
    if constexpr (!std::is_void_v<Base>) base = std::type_index(typeid(Base));
    TypeInfo info = makeInfo(std::move(fullName), typeid(T), base);
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        info.factory = [] { return std::unique_ptr<Reflected>(std::make_unique<T>()); };
    }
    return info;
}

template <class T, class Base>
void TypeRegistry::add(std::string fullName) {
    addType(describe<T, Base>(std::move(fullName)));
}

template <class T, class Base>
void TypeRegistry::addWithArg(std::string fullName) {
    static_assert(std::is_constructible_v<T, std::string>, "addWithArg needs T(std::string)");
    TypeInfo info = describe<T, Base>(std::move(fullName));
    info.factoryWithArg = [](std::string arg) {
        return std::unique_ptr<Reflected>(std::make_unique<T>(std::move(arg)));
    };
    addType(std::move(info));
}

template <class T, class Base>
void TypeRegistry::addAbstract(std::string fullName) {
    TypeInfo info = describe<T, Base>(std::move(fullName));
    info.isAbstract = true;
    info.factory = nullptr;
    addType(std::move(info));
}

template <class T>
void TypeRegistry::addInterface(std::string fullName) {
    TypeInfo info = makeInfo(std::move(fullName), typeid(T), std::nullopt);
    info.isAbstract = true;
    info.isInterface = true;
    addType(std::move(info));
}

template <class Base>
std::unique_ptr<Base> TypeRegistry::createAs(std::string_view name) {
    std::unique_ptr<Reflected> created = create(name);
    if (!created) return nullptr;
    auto* cast = dynamic_cast<Base*>(created.get());
    if (!cast) {
        logNotA(name, typeid(Base));
        return nullptr;
    }
    created.release();
    return std::unique_ptr<Base>(cast);
}

}  // namespace engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)
#define ENGINE_DETAIL_REGISTER(call)                                                        \
    namespace {                                                                             \
    [[maybe_unused]] const bool ENGINE_DETAIL_CONCAT(engineRegistered_, __COUNTER__) = (call, true); \
    }

// At namespace scope in a .cpp, where Class names the class: registers it as "Namespace.Class".
#define ENGINE_REGISTER(Namespace, Class, Base) \
    ENGINE_DETAIL_REGISTER((::engine::TypeRegistry::add<Class, Base>(#Namespace "." #Class)))
// Same, under an explicit full name (nested classes "A.B.Class", or Class written with "::").
#define ENGINE_REGISTER_AS(Class, Base, fullName) \
    ENGINE_DETAIL_REGISTER((::engine::TypeRegistry::add<Class, Base>(fullName)))
// Registers a class built from one text argument.
#define ENGINE_REGISTER_WITH_ARG(Namespace, Class, Base) \
    ENGINE_DETAIL_REGISTER((::engine::TypeRegistry::addWithArg<Class, Base>(#Namespace "." #Class)))
#define ENGINE_REGISTER_ABSTRACT(Namespace, Class, Base) \
    ENGINE_DETAIL_REGISTER((::engine::TypeRegistry::addAbstract<Class, Base>(#Namespace "." #Class)))
#define ENGINE_REGISTER_INTERFACE(Namespace, Class) \
    ENGINE_DETAIL_REGISTER((::engine::TypeRegistry::addInterface<Class>(#Namespace "." #Class)))
