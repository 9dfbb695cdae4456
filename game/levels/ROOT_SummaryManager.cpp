#include "game/levels/ROOT_SummaryManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryManager, engine::Component)

}  // namespace Root
