/*
 * Builds scene objects, keeps them in an ownership tree and moves them within it. An object placed
 * in a scene is owned by its parent's child list or, without a parent, by the scene's root list; a
 * detached template is owned by whoever holds its pointer. Moves to another owner run
 * takeFromOwner, then placeIn, then Lifecycle::refresh, so the refresh sees the final parent and
 * scene. Changes to activity, order, placement or components are also reported through
 * noteStructureChange.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/layers.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/revision.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/data/type_registry.h"

namespace engine {
GameObject& GameObject::create(std::string name, GameObject* parent) { return create(std::move(name), parent, {}); }

GameObject& GameObject::create(std::string name, Scene& scene, std::unique_ptr<Transform> transform) {
    return adopt(createDetached(std::move(name), std::move(transform)), nullptr, &scene);
}

GameObject& GameObject::create(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    if (parent && !parent->isAlive()) {
        log::error("GameObject::create: parent of \"" + name + "\" is destroyed; created as a root instead");
        parent = nullptr;
    }
    std::unique_ptr<GameObject> object = createDetached(std::move(name), std::move(transform));
    // The parent's scene wins over the active one. Under a detached parent that scene is null,
    // which placeIn accepts because it reads a scene's root list only when there is no parent.
    return adopt(std::move(object), parent, parent ? parent->m_scene : &detail::World::get().activeOrDefault());
}

std::unique_ptr<GameObject> GameObject::createDetached(std::string name, std::unique_ptr<Transform> transform) {
    return std::make_unique<GameObject>(detail::GameObjectKey{}, std::move(name), std::move(transform));
}

GameObject::GameObject(const detail::GameObjectKey&, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)) {
    if (!transform) transform = std::make_unique<Transform>();
    // The raw pointer is taken before ownership moves into m_components. Being pushed first gives
    // the Transform index 0.
    m_transform = transform.get();
    m_transform->m_gameObject = this;
    m_components.push_back(std::move(transform));
    detail::World::get().add(*m_transform);
}

GameObject::~GameObject() {
    // Children go before the components they may point at.
    m_children.clear();
    m_components.clear();
}

GameObject& GameObject::adopt(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene) {
    // The reference stays valid after the move, since only the owning pointer changes hands, not
    // the object.
    GameObject& placed = *object;
    placed.placeIn(std::move(object), parent, scene, -1);
    detail::Lifecycle::refresh(placed);
    return placed;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->m_parent) {
        if (!object->m_activeSelf) return false;
    }
    return true;
}

void GameObject::setActive(bool active) {
    // Setting the current value again returns here, without a change note or a refresh.
    if (!isAlive() || active == m_activeSelf) return;
    m_activeSelf = active;
    detail::noteStructureChange(this);
    detail::Lifecycle::refresh(*this);
}

void GameObject::setLayer(int layer) {
    if (!Layers::isValid(layer)) {
        log::error("GameObject::setLayer: " + std::to_string(layer) + " is outside 0..31 on " + toString());
        return;
    }
    m_layer = layer;
}

// False for an object in no scene, and for one whose scene is still loading.
bool GameObject::isLive() const { return m_scene && !m_scene->m_loading; }

GameObject& GameObject::root() {
    GameObject* object = this;
    while (object->m_parent) object = object->m_parent;
    return *object;
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        log::error("GameObject::child: index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(childCount() - 1) + " on " + toString());
        return nullptr;
    }
    return m_children[index].get();
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->name() == name) return child.get();
    }
    return nullptr;
}

// Each child's whole subtree is searched before the next child, inactive objects included. With
// children A and X, where A also has a child X, the one under A is returned. The object itself is
// never a match.
GameObject* GameObject::findDeep(std::string_view name) const {
    for (const auto& child : m_children) {
        GameObject* found = nullptr;
        child->visit(true, [&](GameObject& object) {
            if (object.name() == name) found = &object;
            return found != nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

// Takes one name per pass: "Yes/Text" cuts at 3, steps to Yes with "Text" left, then steps to
// Text. Empty parts are skipped, so "Yes//Text" gives the same result and an empty path returns
// this object. There is no backtracking: if the first child named Yes lacks Text, a second Yes
// isn't tried.
GameObject* GameObject::findPath(std::string_view path) const {
    GameObject* object = const_cast<GameObject*>(this);
    while (object && !path.empty()) {
        const auto cut = path.find('/');
        const std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        if (!part.empty()) object = object->findChild(part);
    }
    return object;
}

// An object doesn't count as its own child, which is why setParent tests for itself separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* object = m_parent; object; object = object->m_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::string GameObject::path() const {
    return m_parent ? m_parent->path() + "/" + name() : name();
}

// Null for the top object of a detached template, which has neither parent nor scene.
std::vector<std::unique_ptr<GameObject>>* GameObject::siblings() const {
    if (m_parent) return &m_parent->m_children;
    return m_scene ? &m_scene->m_roots : nullptr;
}

// 0 also stands for an object with no sibling list, so it doesn't prove that the object is first
// in one.
int GameObject::siblingIndex() const {
    const auto* list = siblings();
    if (!list) return 0;
    const auto it = std::find_if(list->begin(), list->end(), [this](const auto& s) { return s.get() == this; });
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void GameObject::setSiblingIndex(int index) {
    auto* list = siblings();
    if (!isAlive() || !list || list->empty()) return;
    const int from = siblingIndex();
    // The empty list was ruled out above; std::clamp needs an upper bound no lower than 0.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from != to) detail::noteStructureChange(this);
    if (from < to) {
        // Moving A from 0 to 2 in A B C D rotates the first three entries and gives B C A D.
        std::rotate(list->begin() + from, list->begin() + from + 1, list->begin() + to + 1);
    } else if (from > to) {
        // Moving D from 3 to 1 in A B C D rotates the last three and gives A D B C.
        std::rotate(list->begin() + to, list->begin() + from, list->begin() + from + 1);
    }
}

void GameObject::setAsLastSibling() {
    if (const auto* list = siblings()) setSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Hands ownership to the caller but leaves m_parent and m_scene as they were, so placeIn must
// follow. Dropping the result would destroy the object.
std::unique_ptr<GameObject> GameObject::takeFromOwner() {
    auto* list = siblings();
    if (!list) return nullptr;
    const auto it = std::find_if(list->begin(), list->end(), [this](const auto& s) { return s.get() == this; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> self = std::move(*it);
    list->erase(it);
    // m_parent still names the old parent here; placeIn reports again once the new one is set.
    detail::noteStructureChange(this);
    return self;
}

// Needs a parent or a scene; with a parent, the scene argument is ignored.
void GameObject::placeIn(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index) {
    m_parent = parent;
    m_transform->markStale();
    setSceneRecursive(parent ? parent->m_scene : scene);
    auto& list = parent ? parent->m_children : scene->m_roots;
    const int size = static_cast<int>(list.size());
    // In a list of 3, index -1 or 7 appends at 3, while 1 inserts before the second entry.
    const int at = index < 0 || index > size ? size : index;
    list.insert(list.begin() + at, std::move(self));
    detail::noteStructureChange(this);
}

void GameObject::setSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (const auto& child : m_children) child->setSceneRecursive(scene);
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (!isAlive() || parent == m_parent) return;
    // Accepting a descendant as parent would close a loop, and the walks up m_parent would never
    // end.
    if (parent && (!parent->isAlive() || parent == this || parent->isChildOf(*this))) {
        log::error("GameObject::setParent: " + toString() + " cannot go under " + parent->toString() +
                   " (destroyed, itself or one of its descendants)");
        return;
    }
    // The last fallback serves a child of a detached template: it has an owner to be taken from
    // but no scene to stay in.
    Scene* scene = parent ? parent->m_scene : (m_scene ? m_scene : &detail::World::get().activeOrDefault());
    // Must be read before placeIn changes the parent, as it is what keepWorld restores.
    const Transform::Placement placement = m_transform->worldPlacement();
    std::unique_ptr<GameObject> self = takeFromOwner();
    if (!self) {
        log::error("GameObject::setParent: " + toString() + " is a detached template; instantiate it instead");
        return;
    }
    placeIn(std::move(self), parent, scene, -1);
    if (keepWorld) m_transform->setWorldPlacement(placement);
    detail::Lifecycle::refresh(*this);
}

void GameObject::detachChildren() {
    std::vector<GameObject*> children;
    // Works from a copy because each setParent call erases the child from m_children.
    for (const auto& child : m_children) children.push_back(child.get());
    for (GameObject* child : children) child->setParent(nullptr, true);
}

void GameObject::moveToScene(Scene& scene) {
    // A child already in the target scene returns here and stays under its parent.
    if (!isAlive() || &scene == m_scene) return;
    // Becoming a root first keeps the world placement, and takeFromOwner then finds the object in
    // a scene's root list.
    if (m_parent) setParent(nullptr, true);
    std::unique_ptr<GameObject> self = takeFromOwner();
    if (!self) {
        log::error("GameObject::moveToScene: " + toString() + " is a detached template; instantiate it instead");
        return;
    }
    placeIn(std::move(self), nullptr, &scene, -1);
    detail::Lifecycle::refresh(*this);
}

void GameObject::dontDestroyOnLoad() {
    if (!isAlive()) return;
    // Moves the whole tree, not just this object; a repeated call finds the root already there and
    // does nothing.
    root().moveToScene(detail::World::get().persistent());
}

Component* GameObject::componentAt(int index) const {
    return index >= 0 && index < componentCount() ? m_components[index].get() : nullptr;
}

int GameObject::indexOf(const Component& component) const {
    for (int i = 0; i < componentCount(); ++i) {
        if (m_components[i].get() == &component) return i;
    }
    return -1;
}

Component* GameObject::addComponent(std::string_view typeName) {
    std::unique_ptr<Component> component = TypeRegistry::createAs<Component>(typeName);
    if (!component) {
        log::error("GameObject::addComponent: \"" + std::string(typeName) + "\" is not a registered component type (on " +
                   toString() + ")");
        return nullptr;
    }
    return attach(std::move(component));
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (!isAlive()) {
        log::error("GameObject::addComponent: " + toString() + " is destroyed; " + component->toString() + " not added");
        return nullptr;
    }
    // The cast also catches Transform subclasses. On a refusal the component is destroyed when the
    // parameter goes out of scope.
    if (dynamic_cast<Transform*>(component.get())) {
        log::error("GameObject::addComponent: " + toString() +
                   " already has its Transform; choose the Transform type when creating the object");
        return nullptr;
    }
    Component& added = *component;
    // The owner is set before World and Lifecycle are given the component.
    added.m_gameObject = this;
    m_components.push_back(std::move(component));
    detail::noteStructureChange(this);
    detail::World::get().add(added);
    detail::Lifecycle::refresh(added);
    return &added;
}

}  // namespace engine
