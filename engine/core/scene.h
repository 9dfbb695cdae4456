#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace detail {
class World;

class SceneKey {
    friend class World;
    SceneKey() = default;
};
}  // namespace detail

// A named set of root objects, loaded from a scene file or a builder; owns its roots.
class Scene {
public:
    Scene(const detail::SceneKey&, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    // Position in the build list; -1 when not in it.
    int buildIndex() const { return m_buildIndex; }
    // True from the end of its load until its unload starts.
    bool isLoaded() const { return m_loaded; }

    int rootCount() const { return static_cast<int>(m_roots.size()); }
    std::vector<GameObject*> rootObjects() const;
    // First root with that name, or nullptr.
    GameObject* findRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class detail::World;
    friend class SceneManager;

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::string m_name;
    int m_buildIndex;
    bool m_loaded = false;
    // While set, objects created in the scene wait for their lifecycle calls until the whole scene is built.
    bool m_loading = false;
};

}  // namespace engine
