/*
 * Registers the skinable button with Button, not the template between, as base.
 */
#include "game/ui/skins/SkinableButton.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableButton, Button)

}  // namespace Root
