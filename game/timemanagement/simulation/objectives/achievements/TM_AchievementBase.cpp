/*
 * Registers the abstract achievement type and answers whether a customer visited an order target
 * of a given type, by a linear search of visitedTargetsTypes; an empty list gives false.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementBase.h"

#include <algorithm>

#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

ENGINE_REGISTER_ABSTRACT(TimeManagement, TM_AchievementBase, Root::ROOT_Achievement)

bool TM_AchievementBase::Visited(const TM_Customer& customer, TM_OrderTargetType type) {
    const std::vector<TM_OrderTargetType>& visited = customer.visitedTargetsTypes;
    return std::find(visited.begin(), visited.end(), type) != visited.end();
}

}  // namespace TimeManagement
