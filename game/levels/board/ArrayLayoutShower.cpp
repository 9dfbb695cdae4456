/*
 * Exposes the board layout to the engine's field system level by level: the component's layout,
 * its rows, then each row's flags.
 */
#include "game/levels/board/ArrayLayoutShower.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Mechanics {

ENGINE_REGISTER(Mechanics, ArrayLayoutShower, engine::Component)

void RowData::fields(engine::Fields& f) { f("row", row); }

void ArrayLayout::fields(engine::Fields& f) { f("rows", rows); }

void ArrayLayoutShower::fields(engine::Fields& f) { f("arrayLayout", arrayLayout); }

}  // namespace Mechanics
