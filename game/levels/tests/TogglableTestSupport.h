#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/levels/launcher/Togglable.h"

namespace Root::testing_support {

// A togglable on a new object whose children are named by the texts, all active.
inline Togglable& TogglableWithChildren(const std::string& name, const std::vector<std::string>& children) {
    engine::GameObject& object = engine::GameObject::create(name);
    for (const std::string& child : children) engine::GameObject::create(child).setParent(&object);
    return *object.addComponent<Togglable>();
}

// The names of the togglable's active children, in order.
inline std::vector<std::string> ShownChildren(const Togglable& togglable) {
    std::vector<std::string> shown;
    const engine::GameObject& object = togglable.gameObject();
    for (int i = 0; i < object.childCount(); ++i) {
        if (object.child(i)->activeSelf()) shown.push_back(object.child(i)->name());
    }
    return shown;
}

}  // namespace Root::testing_support
