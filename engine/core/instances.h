#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"

namespace engine::detail {

// The live instances of T that per-frame passes and queries walk, so no pass searches the scenes.
// Components are listed while enabled on an active object, through a ListedWhileEnabled member.
template <class T>
std::vector<T*>& instancesOf() {
    static std::vector<T*> list;
    return list;
}

// The order of an instance list: as its members joined, or as they were created (by instance id).
enum class InstanceOrder { Joined, Created };

// A component's entry in one instance list. The lifecycle joins it just before onEnable and leaves it
// just before onDisable, outside the hooks, so a subclass overriding them cannot skip either.
class InstanceMembership {
public:
    InstanceMembership(const InstanceMembership&) = delete;
    InstanceMembership& operator=(const InstanceMembership&) = delete;

protected:
    explicit InstanceMembership(Component& owner) : m_owner(owner), m_next(owner.m_memberships) {
        owner.m_memberships = this;
    }
    ~InstanceMembership() {
        InstanceMembership** link = &m_owner.m_memberships;
        while (*link != this) link = &(*link)->m_next;
        *link = m_next;
    }

private:
    friend class Lifecycle;
    virtual void join() = 0;
    virtual void leave() = 0;

    Component& m_owner;
    InstanceMembership* m_next;
};

// Declared as a member of T (`ListedWhileEnabled<Camera> m_listed{*this};`): keeps the component in
// instancesOf<T>() while it is enabled on an active object. A component freed without onDisable
// (its world torn down) leaves on destruction.
template <class T, InstanceOrder Order = InstanceOrder::Joined>
class ListedWhileEnabled final : public InstanceMembership {
public:
    explicit ListedWhileEnabled(T& self) : InstanceMembership(self), m_self(&self) {}
    ~ListedWhileEnabled() { leave(); }

private:
    void join() override {
        std::vector<T*>& list = instancesOf<T>();
        if constexpr (Order == InstanceOrder::Created) {
            // Instance ids grow with creation, so sorting by them keeps creation order.
            auto at = std::upper_bound(list.begin(), list.end(), m_self,
                                       [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
            list.insert(at, m_self);
        } else {
            list.push_back(m_self);
        }
    }
    void leave() override { std::erase(instancesOf<T>(), m_self); }

    T* m_self;
};

}  // namespace engine::detail
