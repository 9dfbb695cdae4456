/*
 * Registers the component under its base class and lists Id as its one engine-visible field.
 */
#include "game/data/profile/ROOT_SlotsData.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SlotsData, engine::Component)

void ROOT_SlotsData::fields(engine::Fields& f) { f("Id", Id); }

}  // namespace Root
