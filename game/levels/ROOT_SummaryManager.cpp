#include "game/levels/ROOT_SummaryManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryManager, engine::Component)

ROOT_SummaryManager* Managers::SummaryManager() {
    return Managers::Lookup<ROOT_SummaryManager>();
}

}  // namespace Root
