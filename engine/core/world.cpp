/*
 * Keeps the running game's components, its scenes, and the things destroyed but not yet freed.
 * add() gives a component its creation number, which orders its entries in the pass lists: one in
 * the start list until listStarted() swaps it for one in each per-frame list. Destroyed things
 * pass through bury() into the dead lists; freeDestroyed() releases them, then sweeps out slots
 * and entries that read null. reset() sends whole scenes down the same path.
 */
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

void PassList::drop(size_t index) {
    // The entry is emptied, not erased, so the indexes of the others hold while a pass walks the
    // list; compact() removes it later.
    m_entries[index].component = nullptr;
    m_dropped = true;
}

void PassList::compact(bool destroyedAny) {
    if (!destroyedAny && !m_dropped) return;
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.component; });
    m_dropped = false;
}

void PassList::insert(const Entry& entry) {
    const auto byCreation = [](const Entry& a, const Entry& b) { return a.created < b.created; };
    // With 2, 5 and 9 listed, 12 is appended without a search, while 7 goes in before 9.
    if (m_entries.empty() || m_entries.back().created < entry.created) m_entries.push_back(entry);
    else m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, byCreation), entry);
}

size_t PassList::after(std::uint64_t created) const {
    const auto later = [](std::uint64_t value, const Entry& entry) { return value < entry.created; };
    // The number itself need not be listed: with 2, 5 and 9, both 5 and 6 give index 2, and 9
    // gives 3, the size.
    return std::upper_bound(m_entries.begin(), m_entries.end(), created, later) - m_entries.begin();
}

void PassList::erase(std::uint64_t created) {
    const auto earlier = [](const Entry& entry, std::uint64_t value) { return entry.created < value; };
    const auto at = std::lower_bound(m_entries.begin(), m_entries.end(), created, earlier);
    // A number that is not listed changes nothing, so unlisting twice does no harm.
    if (at != m_entries.end() && at->created == created) m_entries.erase(at);
}

void World::add(Component& component) {
    m_components.emplace_back(&component);
    // The counter is not set back by reset(), so a later component still sorts behind all earlier
    // ones.
    component.m_created = m_created++;
}

void World::listForStart(Component& component) {
    passList(Pass::Start).insert({Ptr<Component>(&component), component.m_created});
}

void World::unlistForStart(Component& component) { passList(Pass::Start).erase(component.m_created); }

void World::listStarted(Component& component) {
    unlistForStart(component);
    const PassList::Entry started{Ptr<Component>(&component), component.m_created};
    for (Pass pass : {Pass::FixedUpdate, Pass::Update, Pass::LateUpdate}) passList(pass).insert(started);
}

void World::bury(std::unique_ptr<GameObject> object) { m_deadObjects.push_back(std::move(object)); }
void World::bury(std::unique_ptr<Component> component) { m_deadComponents.push_back(std::move(component)); }
void World::bury(std::unique_ptr<Scene> scene) { m_deadScenes.push_back(std::move(scene)); }

void World::freeDestroyed() {
    // Lists are compacted only when something left them, so a quiet frame walks none of them.
    const bool freed = freeBuried();
    // Sweeping after the frees also catches components that were destroyed by the destructors just
    // run.
    if (freed) std::erase_if(m_components, [](const Ptr<Component>& slot) { return !slot; });
    for (PassList& list : m_passes) list.compact(freed);
}

bool World::freeBuried() {
    bool freed = false;
    // A destructor may destroy more; keep going until nothing is left.
    while (!m_deadComponents.empty() || !m_deadObjects.empty() || !m_deadScenes.empty()) {
        // The batch moves into locals first, so a destructor that buries something adds to the
        // emptied member lists, not to the vector being cleared; the next round picks it up.
        auto components = std::move(m_deadComponents);
        auto objects = std::move(m_deadObjects);
        auto scenes = std::move(m_deadScenes);
        components.clear();
        objects.clear();
        scenes.clear();
        freed = true;
    }
    return freed;
}

Scene& World::addScene(std::string name, int buildIndex) {
    m_scenes.push_back(std::make_unique<Scene>(SceneKey{}, std::move(name), buildIndex));
    return *m_scenes.back();
}

std::unique_ptr<Scene> World::removeScene(Scene& scene) {
    const auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // The persistent scene is held outside m_scenes, so asking to remove it ends here.
    if (it == m_scenes.end()) return nullptr;
    std::unique_ptr<Scene> taken = std::move(*it);
    taken->m_loaded = false;
    m_scenes.erase(it);
    // Done after the erase, so front() cannot be the scene just taken out.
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
    // Roots are destroyed while the scenes are still listed; only then are the scenes themselves
    // buried.
    for (const auto& scene : m_scenes) destroyRoots(*scene);
    if (m_persistent) destroyRoots(*m_persistent);
    for (auto& scene : m_scenes) bury(std::move(scene));
    // The moves leave null pointers behind, which searchOrder() would dereference, so the vector
    // is emptied before freeDestroyed() runs any destructor.
    m_scenes.clear();
    if (m_persistent) bury(std::move(m_persistent));
    m_active = nullptr;
    freeDestroyed();
    m_components.clear();
    m_passes = {};
}

}  // namespace engine::detail
