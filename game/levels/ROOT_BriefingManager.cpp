/*
 * Registers the briefing manager and defines the accessor through which other code finds it.
 */
#include "game/levels/ROOT_BriefingManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BriefingManager, engine::Component)

ROOT_BriefingManager* Managers::BriefingManager() {
    return Managers::LookupAndInit<ROOT_BriefingManager>();
}

}  // namespace Root
