/*
 * Registers a component that holds a list of slots, binds its size and list to scene data, and can
 * refill the list with null pointers; a negative size gives an empty list.
 */
#include "game/timemanagement/simulation/stations/Inventory.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/IngredientSlot.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Inventory, engine::Component)

void Inventory::Init() { slots.assign(static_cast<std::size_t>(std::max(size, 0)), nullptr); }

void Inventory::fields(engine::Fields& f) { f("size", size)("slots", slots); }

}  // namespace TimeManagement
