/*
 * Hands out a scene's roots as raw pointers, which the scene keeps owning.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"

namespace engine {

Scene::Scene(const detail::SceneKey&, std::string name, int buildIndex)
    : m_name(std::move(name)), m_buildIndex(buildIndex) {}

// Defaulted here, where GameObject can be complete: destroying the unique_ptrs in m_roots needs
// the whole type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_roots.size());
    for (const auto& root : m_roots) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::findRoot(std::string_view name) const {
    for (const auto& root : m_roots) {
        if (root->name() == name) return root.get();
    }
    return nullptr;
}

}  // namespace engine
