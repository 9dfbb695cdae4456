/*
 * Answers name, path and tag searches by walking live scene trees, without keeping an index.
 * searchRoots flattens the roots of the scenes into one list; the searches then visit each root's
 * subtree with inactive objects skipped. The single-result searches go through firstActive, which
 * stops at its first match, while findObjectsWithTag runs through every root.
 */
#include "engine/core/find.h"

#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// First active object in search order for which test holds.
template <class Test>
GameObject* firstActive(Test&& test) {
    for (GameObject* root : detail::searchRoots()) {
        GameObject* found = nullptr;
        root->visit(false, [&](GameObject& object) {
            if (test(object)) found = &object;
            return found != nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> detail::searchRoots() {
    std::vector<GameObject*> roots;
    for (Scene* scene : World::get().searchOrder()) {
        for (GameObject* root : scene->rootObjects()) roots.push_back(root);
    }
    return roots;
}

GameObject* findObject(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    if (fromRoot) nameOrPath.remove_prefix(1);
    const auto cut = nameOrPath.find('/');
    if (cut == std::string_view::npos) {
        return firstActive([&](const GameObject& object) {
            return object.name() == nameOrPath && (!fromRoot || !object.parent());
        });
    }
    const std::string_view first = nameOrPath.substr(0, cut);
    const std::string_view rest = nameOrPath.substr(cut + 1);
    GameObject* end = nullptr;
    // Several objects may share the first name, so a candidate whose remaining path is missing or
    // ends on an inactive object doesn't end the search. For "Canvas/Popup", a second Canvas is
    // tried when the first has no Popup.
    firstActive([&](const GameObject& object) {
        if (object.name() != first || (fromRoot && object.parent())) return false;
        end = object.findPath(rest);
        return end && end->activeInHierarchy();
    });
    // A failed last candidate can leave an inactive object in end, hence the repeated test.
    return end && end->activeInHierarchy() ? end : nullptr;
}

std::vector<GameObject*> findObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* root : detail::searchRoots()) {
        root->visit(false, [&](GameObject& object) {
            if (object.compareTag(tag)) found.push_back(&object);
            // Returning false keeps the visit going after a match.
            return false;
        });
    }
    return found;
}

GameObject* findObjectWithTag(std::string_view tag) {
    return firstActive([&](const GameObject& object) { return object.compareTag(tag); });
}

}  // namespace engine
