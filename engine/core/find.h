#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// Scene-wide searches. Order: loaded scenes in load order (then the persistent one), each scene's roots
// in order, depth-first with parents before children. "Active" means active in the hierarchy.

namespace detail {
// Roots of the scenes above, in search order.
std::vector<GameObject*> searchRoots();
}  // namespace detail

// First component of type T on an active object (or on any object with includeInactive).
template <class T, Match M = Match::Derived>
[[nodiscard]] T* findObjectOfType(bool includeInactive = false) {
    for (GameObject* root : detail::searchRoots()) {
        if (T* found = root->getComponentInChildren<T, M>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T, Match M = Match::Derived>
[[nodiscard]] std::vector<T*> findObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (GameObject* root : detail::searchRoots()) {
        for (T* match : root->getComponentsInChildren<T, M>(includeInactive)) found.push_back(match);
    }
    return found;
}

// An active object by name, or by path ("Canvas/Popup/Title"; a leading '/' starts at a root).
GameObject* findObject(std::string_view nameOrPath);
// Active objects with the tag.
std::vector<GameObject*> findObjectsWithTag(std::string_view tag);
GameObject* findObjectWithTag(std::string_view tag);

}  // namespace engine
