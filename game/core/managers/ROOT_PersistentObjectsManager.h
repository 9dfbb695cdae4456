#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/instantiate.h"
#include "engine/core/object.h"

namespace Root {

// Spawns copies of objects under a container that survives content loads.
class ROOT_PersistentObjectsManager : public engine::Component {
public:
    // Parent of the persistent copies; set in the scene data.
    engine::Ptr<engine::Transform> persistentObjectsContainer;

    // A new copy of a game object, or of a component's whole object (returning the copy's component),
    // placed under the container. Throws std::invalid_argument for none or a destroyed original.
    template <class T>
        requires std::is_same_v<T, engine::GameObject> || std::is_base_of_v<engine::Component, T>
    T* InstantiatePersistent(const T* original) {
        if (!original || !original->isAlive()) throw std::invalid_argument("The Object you want to instantiate is null.");
        engine::GameObject* parent = Container();
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return engine::instantiate(*original, parent);
        } else {
            engine::InstantiateOptions options;
            options.parent = parent;
            return engine::instantiate(*original, options);
        }
    }

    void fields(engine::Fields& f) override;

private:
    // The container's object; none (with a warning) when it is not set, so copies land in the active scene.
    engine::GameObject* Container() const;
};

}  // namespace Root
