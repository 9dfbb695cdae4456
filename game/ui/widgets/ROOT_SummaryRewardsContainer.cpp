/*
 * Registers the container with the engine and lists its three row transforms under the names they
 * are bound by.
 */
#include "game/ui/widgets/ROOT_SummaryRewardsContainer.h"

#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SummaryRewardsContainer, engine::Component)

void ROOT_SummaryRewardsContainer::fields(engine::Fields& f) {
    f("firstRow", firstRow)("secondRow", secondRow)("thirdRow", thirdRow);
}

}  // namespace Root
