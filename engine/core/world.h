#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace engine::detail {

// The loop's component passes; each walks its own list.
enum class Pass { Start, FixedUpdate, Update, LateUpdate };

// The components one pass visits, in creation order. A pass walks the entries present when it began, so
// what joins during it waits for the next frame. Entries read as none once dropped or destroyed, and
// compact() removes them between frames.
class PassList {
public:
    size_t size() const { return m_entries.size(); }
    Component* at(size_t index) const { return m_entries[index].component.get(); }
    std::uint64_t createdAt(size_t index) const { return m_entries[index].created; }
    // The index of the first entry later in creation order than `created`.
    size_t after(std::uint64_t created) const;
    void drop(size_t index);
    // Removes dropped entries, and the destroyed ones too when anything was destroyed.
    void compact(bool destroyedAny);

private:
    friend class World;
    struct Entry {
        Ptr<Component> component;
        std::uint64_t created;  // the component's place in creation order
    };
    // At its place in creation order; a component created after every listed one goes last at once.
    void insert(const Entry& entry);
    // Takes out the entry of the component with that place in creation order at once, for the start pass,
    // whose walk goes by creation order rather than by index.
    void erase(std::uint64_t created);

    std::vector<Entry> m_entries;
    bool m_dropped = false;
};

// Process-wide state of the running game: components in creation order, loaded scenes, and what was
// destroyed this frame and waits to be freed. The loop resets it when it ends.
class World {
public:
    static World& get();

    void add(Component& component);
    // Component slots in creation order; a slot reads nullptr once its component is destroyed. Slots added
    // while a pass runs lie past the count it read first, so passes see a snapshot without copying.
    size_t componentSlots() const { return m_components.size(); }
    Component* componentAt(size_t slot) const { return m_components[slot].get(); }

    // A component waits in the start pass while it is enabled and not yet started; once started it moves to
    // the per-frame passes, and each of those drops it as soon as its class proves to lack the pass's hook.
    PassList& passList(Pass pass) { return m_passes[static_cast<size_t>(pass)]; }
    // How many components were ever added: the place in creation order the next one takes.
    std::uint64_t createdCount() const { return m_created; }
    // Into the start pass on enable, out of it on disable, so that it never walks the components that wait
    // for an enable.
    void listForStart(Component& component);
    void unlistForStart(Component& component);
    // Moves a started component from the start pass to the per-frame passes.
    void listStarted(Component& component);

    // Keeps destroyed things until the frame's end, when freeDestroyed() releases them (children first).
    void bury(std::unique_ptr<GameObject> object);
    void bury(std::unique_ptr<Component> component);
    void bury(std::unique_ptr<Scene> scene);
    void freeDestroyed();

    // Loaded scenes in load order (the persistent scene is not among them).
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return m_scenes; }
    Scene& addScene(std::string name, int buildIndex);
    // Takes the scene out of the list; the active scene moves to the first one left.
    std::unique_ptr<Scene> removeScene(Scene& scene);
    Scene* activeScene() const { return m_active; }
    void setActiveScene(Scene* scene) { m_active = scene; }
    // The active scene, creating an empty "Untitled" one when none is loaded.
    Scene& activeOrDefault();
    // The scene that survives single-mode loads, created on first use.
    Scene& persistent();
    // Loaded scenes in load order, then the persistent one: the order of scene-wide finds.
    std::vector<Scene*> searchOrder() const;

    // Destroys every scene's objects and frees everything.
    void reset();

private:
    // Frees what was buried; false when nothing was.
    bool freeBuried();

    std::vector<Ptr<Component>> m_components;
    std::array<PassList, 4> m_passes;
    std::uint64_t m_created = 0;
    std::vector<std::unique_ptr<GameObject>> m_deadObjects;
    std::vector<std::unique_ptr<Component>> m_deadComponents;
    std::vector<std::unique_ptr<Scene>> m_deadScenes;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_active = nullptr;
};

}  // namespace engine::detail
