/*
 * Registers the skinned label with the engine as a Text.
 */
#include "game/ui/skins/SkinableText.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinableText, Text)

}  // namespace Root
