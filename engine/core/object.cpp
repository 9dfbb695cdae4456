/*
 * Gives engine objects their id, liveness record and printable names. Handles share the record, so
 * it outlasts the object and can still be asked after the object's memory is gone.
 */
#include "engine/core/object.h"

#include <atomic>
#include <typeindex>

#include "engine/base/demangle.h"
#include "engine/data/type_registry.h"

namespace engine {
namespace {

std::atomic<int> g_nextId{1};

}  // namespace

namespace detail {
std::shared_ptr<const Liveness> livenessOf(const Object& object) { return object.m_liveness; }
}  // namespace detail

Object::Object() : m_id(g_nextId++), m_liveness(std::make_shared<detail::Liveness>()) {}

Object::Object(std::string name) : Object() { m_name = std::move(name); }

Object::~Object() { m_liveness->alive = false; }

std::string Object::typeName() const {
    if (const TypeInfo* info = TypeRegistry::find(std::type_index(typeid(*this)))) return info->fullName;
    return demangle(typeid(*this).name());
}

std::string Object::simpleTypeName() const {
    if (const TypeInfo* info = TypeRegistry::find(std::type_index(typeid(*this)))) return info->simpleName;
    std::string type = demangle(typeid(*this).name());
    // Cuts after the last colon, so "engine::ui::Panel" gives "Panel"; a name without a colon is
    // returned whole, as in the global namespace.
    const auto cut = type.find_last_of(':');
    return cut == std::string::npos ? type : type.substr(cut + 1);
}

std::string Object::toString() const { return name() + " (" + simpleTypeName() + ")"; }

}  // namespace engine
