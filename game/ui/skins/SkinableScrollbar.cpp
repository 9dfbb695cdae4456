/*
 * Registers the skinned scroll bar with the engine as a Scrollbar.
 */
#include "game/ui/skins/SkinableScrollbar.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableScrollbar, Scrollbar)

}  // namespace Root
