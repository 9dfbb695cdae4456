/*
 * Registers the ingredient slot as a component and binds its five members to the keys under which
 * scene data supplies them, with no behaviour beyond that.
 */
#include "game/timemanagement/simulation/stations/IngredientSlot.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, IngredientSlot, engine::Component)

void IngredientSlot::fields(engine::Fields& f) {
    f("item", item)("counter", counter)("useCounter", useCounter)("targetSlot", targetSlot)("capacity", capacity);
}

}  // namespace TimeManagement
