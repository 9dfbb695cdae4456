#pragma once

#include <optional>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/core/game_object.h"

namespace engine {

// Where a copy goes. Without a parent it becomes a root of the active scene.
struct InstantiateOptions {
    GameObject* parent = nullptr;
    // Keep the original's world position, rotation and scale; otherwise its local placement is reused
    // under the new parent. Without a parent the copy always keeps the world placement.
    bool keepWorld = false;
    // World position and rotation of the copy, when given.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    // Among the new siblings; -1 places it last.
    int siblingIndex = -1;
};

// Deep copy of an object with its components and children, named "<name>(Clone)". References that point
// inside the copied hierarchy are remapped to the copy; others keep their targets. nullptr (logged) when the
// original is destroyed.
GameObject* instantiate(const GameObject& original, const InstantiateOptions& options = {});
GameObject* instantiate(const GameObject& original, GameObject* parent, bool keepWorld = false);
GameObject* instantiate(const GameObject& original, Vector3 position, Quaternion rotation, GameObject* parent = nullptr);

// Copies the component's whole object; returns the copy's matching component.
template <class T>
    requires std::is_base_of_v<Component, T>
T* instantiate(const T& component, const InstantiateOptions& options = {}) {
    const GameObject& original = component.gameObject();
    const int index = original.indexOf(component);
    GameObject* copy = instantiate(original, options);
    return copy ? dynamic_cast<T*>(copy->componentAt(index)) : nullptr;
}

}  // namespace engine
