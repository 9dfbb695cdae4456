/*
 * Makes the selection frame and the colour known to the engine's reflection by name.
 */
#include "game/ui/input/ROOT_PlayerConfig.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "game/ui/navigation/FlyingSelectionFrame.h"

namespace Root {

void ROOT_PlayerConfig::fields(engine::Fields& f) { f("selectionFrame", selectionFrame)("color", color); }

}  // namespace Root
