#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/data/reflected.h"

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared the moment the object is destroyed.
struct Liveness {
    bool alive = true;
};
std::shared_ptr<const Liveness> livenessOf(const Object& object);
}  // namespace detail

// Anything the engine names, identifies and destroys: game objects and components.
class Object : public Reflected {
public:
    Object();
    explicit Object(std::string name);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Components answer with their object's name.
    virtual const std::string& name() const { return m_name; }
    virtual void setName(std::string name) { m_name = std::move(name); }
    // Unique for the run; never reused.
    int instanceId() const { return m_id; }
    // False from the moment the object is destroyed, though its memory lives to the frame's end.
    bool isAlive() const { return m_liveness->alive; }
    // Registered full name of the run-time class, or the compiler's name when unregistered.
    std::string typeName() const;
    // The registered simple name of the run-time class ("ROOT_MainConfig"), or the compiler's name
    // without its namespaces when unregistered.
    std::string simpleTypeName() const;
    // "name (Type)", with the simple class name.
    std::string toString() const;

protected:
    // Called once by the destroy path; handles read as none from here on.
    void markDestroyed() { m_liveness->alive = false; }

private:
    friend std::shared_ptr<const detail::Liveness> detail::livenessOf(const Object&);

    std::string m_name;
    int m_id;
    std::shared_ptr<detail::Liveness> m_liveness;
};

// Non-owning handle that reads as none once its object is destroyed. T may be an interface.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* target) : m_target(target) {
        if (!target) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object) m_liveness = detail::livenessOf(*object);
        else m_target = nullptr;
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ptr(const Ptr<U>& other) : Ptr(other.get()) {}

    // nullptr once the object is destroyed.
    T* get() const { return m_liveness && m_liveness->alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Identity of the target, alive or not: for removing an entry from a list of handles.
    const void* identity() const { return m_target; }

    template <class U>
    Ptr<U> cast() const { return Ptr<U>(dynamic_cast<U*>(get())); }

    friend bool operator==(const Ptr& a, const Ptr& b) { return a.get() == b.get(); }
    friend bool operator==(const Ptr& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<const detail::Liveness> m_liveness;
    T* m_target = nullptr;
};

}  // namespace engine
