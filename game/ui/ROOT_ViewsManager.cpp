/*
 * Registers the views manager as a component and answers Managers::ViewsManager() through the
 * shared lookup by type.
 */
#include "game/ui/ROOT_ViewsManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ViewsManager, engine::Component)

ROOT_ViewsManager* Managers::ViewsManager() {
    return Managers::Lookup<ROOT_ViewsManager>();
}

}  // namespace Root
