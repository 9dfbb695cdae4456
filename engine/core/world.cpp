#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"

namespace engine::detail {

World& World::get() {
    static World world;
    return world;
}

void World::add(Component& component) { m_components.emplace_back(&component); }

void World::bury(std::unique_ptr<GameObject> object) { m_deadObjects.push_back(std::move(object)); }
void World::bury(std::unique_ptr<Component> component) { m_deadComponents.push_back(std::move(component)); }
void World::bury(std::unique_ptr<Scene> scene) { m_deadScenes.push_back(std::move(scene)); }

void World::freeDestroyed() {
    // A destructor may destroy more; keep going until nothing is left.
    while (!m_deadComponents.empty() || !m_deadObjects.empty() || !m_deadScenes.empty()) {
        auto components = std::move(m_deadComponents);
        auto objects = std::move(m_deadObjects);
        auto scenes = std::move(m_deadScenes);
        components.clear();
        objects.clear();
        scenes.clear();
    }
    std::erase_if(m_components, [](const Ptr<Component>& slot) { return !slot; });
}

Scene& World::addScene(std::string name, int buildIndex) {
    m_scenes.push_back(std::make_unique<Scene>(SceneKey{}, std::move(name), buildIndex));
    return *m_scenes.back();
}

std::unique_ptr<Scene> World::removeScene(Scene& scene) {
    const auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == m_scenes.end()) return nullptr;
    std::unique_ptr<Scene> taken = std::move(*it);
    taken->m_loaded = false;
    m_scenes.erase(it);
    if (m_active == &scene) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    return taken;
}

Scene& World::activeOrDefault() {
    if (m_active) return *m_active;
    if (m_scenes.empty()) {
        Scene& untitled = addScene("Untitled", -1);
        untitled.m_loaded = true;
    }
    m_active = m_scenes.front().get();
    return *m_active;
}

Scene& World::persistent() {
    if (!m_persistent) {
        m_persistent = std::make_unique<Scene>(SceneKey{}, "DontDestroyOnLoad", -1);
        m_persistent->m_loaded = true;
    }
    return *m_persistent;
}

std::vector<Scene*> World::searchOrder() const {
    std::vector<Scene*> order;
    for (const auto& scene : m_scenes) {
        if (scene->isLoaded()) order.push_back(scene.get());
    }
    if (m_persistent) order.push_back(m_persistent.get());
    return order;
}

void World::reset() {
    auto destroyRoots = [](Scene& scene) {
        for (GameObject* root : scene.rootObjects()) Lifecycle::destroy(*root);
    };
    for (const auto& scene : m_scenes) destroyRoots(*scene);
    if (m_persistent) destroyRoots(*m_persistent);
    for (auto& scene : m_scenes) bury(std::move(scene));
    m_scenes.clear();
    if (m_persistent) bury(std::move(m_persistent));
    m_active = nullptr;
    freeDestroyed();
    m_components.clear();
}

}  // namespace engine::detail
