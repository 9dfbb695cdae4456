/*
 * Registers the skinable image with the game's Image as base.
 */
#include "game/ui/skins/SkinableImage.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableImage, Image)

}  // namespace Root
