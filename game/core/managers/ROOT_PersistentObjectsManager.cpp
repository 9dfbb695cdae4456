/*
 * Resolves the scene's container reference to the game object that InstantiatePersistent in the
 * header passes on as the parent of a copy, and gives Managers its accessor for this component.
 */
#include "game/core/managers/ROOT_PersistentObjectsManager.h"

#include "game/core/managers/Managers.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PersistentObjectsManager, engine::Component)

void ROOT_PersistentObjectsManager::fields(engine::Fields& f) {
    f("persistentObjectsContainer", persistentObjectsContainer);
}

engine::GameObject* ROOT_PersistentObjectsManager::Container() const {
    if (engine::Transform* container = persistentObjectsContainer.get()) return &container->gameObject();
    // An unset container is a warning and not an exception: the caller still gets its copy, made
    // with a null parent.
    ROOT_DebugManager::Warn(
        "ROOT_PersistentObjectsManager: persistentObjectsContainer is not set; the copy is placed in the active scene.");
    return nullptr;
}

ROOT_PersistentObjectsManager* Managers::PersistentObjectsManager() {
    return Managers::Lookup<ROOT_PersistentObjectsManager>();
}

}  // namespace Root
