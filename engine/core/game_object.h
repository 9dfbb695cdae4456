#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/revision.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
class Cloner;
class Lifecycle;
class World;

// Lets only GameObject's factories construct one, while make_unique still can.
class GameObjectKey {
    friend class engine::GameObject;
    GameObjectKey() = default;
};
}  // namespace detail

// A node of a scene: owns its Transform (always first, never removable), its other components and its
// ordered children. Created through create() into a scene or under a parent; freed by destroy().
class GameObject : public Object {
public:
    // A new empty object under parent, or as a root of the active scene when parent is null.
    static GameObject& create(std::string name = "GameObject", GameObject* parent = nullptr);
    // The same with a Transform subclass (a rect transform) chosen at creation; null falls back to Transform.
    static GameObject& create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    static GameObject& create(std::string name, Scene& scene, std::unique_ptr<Transform> transform = {});
    // An object outside every scene (a template such as a loaded prefab): it never gets lifecycle calls.
    static std::unique_ptr<GameObject> createDetached(std::string name, std::unique_ptr<Transform> transform = {});

    GameObject(const detail::GameObjectKey&, std::string name, std::unique_ptr<Transform> transform);
    ~GameObject() override;

    Transform& transform() const { return *m_transform; }

    // Activity.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    int layer() const { return m_layer; }
    // 0..31; an out-of-range layer is logged and ignored.
    void setLayer(int layer);
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    // Hierarchy.
    Scene* scene() const { return m_scene; }
    GameObject* parent() const { return m_parent; }
    GameObject& root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    // nullptr (logged) when out of range.
    GameObject* child(int index) const;
    // Direct child with that name, first in order.
    [[nodiscard]] GameObject* findChild(std::string_view name) const;
    // Any descendant with that name, depth-first, parent before children.
    GameObject* findDeep(std::string_view name) const;
    // Descendant by relative path of child names ("Yes/Text").
    GameObject* findPath(std::string_view path) const;
    bool isChildOf(const GameObject& ancestor) const;
    // Names from the root down, joined with '/'.
    std::string path() const;

    int siblingIndex() const;
    // Clamped to the sibling range.
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Null parent makes it a root of its scene. keepWorld keeps its world position, rotation and scale.
    void setParent(GameObject* parent, bool keepWorld = true);
    // Every child becomes a root of this object's scene, keeping its world placement.
    void detachChildren();
    // A root object moves to another loaded scene (a child is first detached).
    void moveToScene(Scene& scene);
    // Moves the object's root into the scene that survives single-mode loads.
    void dontDestroyOnLoad();

    // Components, in component order; the Transform is first.
    int componentCount() const { return static_cast<int>(m_components.size()); }
    Component* componentAt(int index) const;
    int indexOf(const Component& component) const;
    template <class T>
    T* addComponent() {
        return static_cast<T*>(attach(std::make_unique<T>()));
    }
    // Through the type registry; nullptr (logged) for an unknown or non-component type.
    Component* addComponent(std::string_view typeName);
    // Takes a built component; a second Transform or a dead object refuses it (nullptr, logged).
    Component* attach(std::unique_ptr<Component> component);

    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponent() const;
    // First enabled one.
    template <class T, Match M = Match::Derived>
    T* getEnabledComponent() const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] std::vector<T*> getComponents() const;
    // This object and its descendants, depth-first, parent before children; inactive ones skipped unless asked.
    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponentInChildren(bool includeInactive = false) const;
    template <class T, Match M = Match::Derived>
    [[nodiscard]] std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object, then its ancestors nearest first.
    template <class T, Match M = Match::Derived>
    [[nodiscard]] T* getComponentInParent(bool includeInactive = false) const;

    // Visits this object and its descendants depth-first, parent before children, as f(GameObject&);
    // stops when f returns true. Queries are const, yet they hand out the objects they find.
    template <class F>
    bool visit(bool includeInactive, F&& f) const;

private:
    friend class Component;
    friend class detail::Cloner;
    friend class detail::Lifecycle;
    friend class detail::World;
    friend class Scene;
    friend void detail::markSubtreeChange(GameObject* at);
    friend std::uint64_t detail::subtreeRevision(const GameObject& object);

    bool isLive() const;
    // getComponents into one list, so that a search of many objects builds no list per object.
    template <class T, Match M>
    void appendComponents(std::vector<T*>& found) const;
    template <class F>
    bool visitTree(bool includeInactive, F& f) const;
    std::vector<std::unique_ptr<GameObject>>* siblings() const;
    std::unique_ptr<GameObject> takeFromOwner();
    void placeIn(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index);
    void setSceneRecursive(Scene* scene);
    static GameObject& adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene);

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_destroying = false;
    std::uint64_t m_subtreeRevision = 0;  // see detail::subtreeRevision
};

template <class F>
bool GameObject::visit(bool includeInactive, F&& f) const {
    if (!includeInactive && !activeInHierarchy()) return false;
    return visitTree(includeInactive, f);
}

template <class F>
bool GameObject::visitTree(bool includeInactive, F& f) const {
    if (f(const_cast<GameObject&>(*this))) return true;
    for (const auto& child : m_children) {
        if (!includeInactive && !child->m_activeSelf) continue;
        if (child->visitTree(includeInactive, f)) return true;
    }
    return false;
}

template <class T, Match M>
T* GameObject::getComponent() const {
    for (const auto& component : m_components) {
        if (T* found = detail::matchAs<T, M>(component.get())) return found;
    }
    return nullptr;
}

template <class T, Match M>
T* GameObject::getEnabledComponent() const {
    for (const auto& component : m_components) {
        if (!component->enabled()) continue;
        if (T* found = detail::matchAs<T, M>(component.get())) return found;
    }
    return nullptr;
}

template <class T, Match M>
void GameObject::appendComponents(std::vector<T*>& found) const {
    for (const auto& component : m_components) {
        if (T* match = detail::matchAs<T, M>(component.get())) found.push_back(match);
    }
}

template <class T, Match M>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    appendComponents<T, M>(found);
    return found;
}

template <class T, Match M>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visit(includeInactive, [&](GameObject& object) { return (found = object.getComponent<T, M>()) != nullptr; });
    return found;
}

template <class T, Match M>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    visit(includeInactive, [&](GameObject& object) {
        object.appendComponents<T, M>(found);
        return false;
    });
    return found;
}

template <class T, Match M>
T* GameObject::getComponentInParent(bool includeInactive) const {
    // Up to the highest inactive object everything is inactive in the hierarchy, and above it nothing is:
    // one walk instead of one per ancestor.
    const GameObject* from = this;
    if (!includeInactive) {
        for (const GameObject* object = this; object; object = object->m_parent) {
            if (!object->m_activeSelf) from = object->m_parent;
        }
    }
    for (const GameObject* object = from; object; object = object->m_parent) {
        if (T* found = object->getComponent<T, M>()) return found;
    }
    return nullptr;
}

template <class T, Match M>
T* Component::getComponent() const {
    return gameObject().getComponent<T, M>();
}

template <class T, Match M>
std::vector<T*> Component::getComponents() const {
    return gameObject().getComponents<T, M>();
}

template <class T, Match M>
T* Component::getComponentInChildren(bool includeInactive) const {
    return gameObject().getComponentInChildren<T, M>(includeInactive);
}

template <class T, Match M>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
    return gameObject().getComponentsInChildren<T, M>(includeInactive);
}

template <class T, Match M>
T* Component::getComponentInParent(bool includeInactive) const {
    return gameObject().getComponentInParent<T, M>(includeInactive);
}

}  // namespace engine

// Every object has one; users of GameObject nearly always need it whole.
#include "engine/core/transform.h"
