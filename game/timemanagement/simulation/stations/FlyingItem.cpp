/*
 * Registers a component whose Create has an empty body, so calling it starts no flight.
 */
#include "game/timemanagement/simulation/stations/FlyingItem.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, FlyingItem, engine::Component)

void FlyingItem::Create(Item* /*item*/, engine::Transform* /*target*/) {}

}  // namespace TimeManagement
