/*
 * Registers the canvas component with the engine; its fields are in the header.
 */
#include "game/ui/ROOT_FixedSizeCanvas.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FixedSizeCanvas, engine::Component)

}  // namespace Root
