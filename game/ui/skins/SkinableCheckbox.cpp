/*
 * Registers the skinable checkbox as a kind of Checkbox by name.
 */
#include "game/ui/skins/SkinableCheckbox.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableCheckbox, Checkbox)

}  // namespace Root
