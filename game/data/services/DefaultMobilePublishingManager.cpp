/*
 * Extends the default publishing set-up with a mediation step that runs after the base Init has
 * returned.
 */
#include "game/data/services/DefaultMobilePublishingManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, DefaultMobilePublishingManager, ROOT_DefaultPublishingManager)

void DefaultMobilePublishingManager::Init() {
    ROOT_DefaultPublishingManager::Init();
    InitializeMediations();
}

}  // namespace Root
