/*
 * Registers the counter row with the engine as a HorizontalLayoutGroup.
 */
#include "game/meta/ROOT_ResourcesCountersContainer.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ResourcesCountersContainer, engine::HorizontalLayoutGroup)

}  // namespace Root
