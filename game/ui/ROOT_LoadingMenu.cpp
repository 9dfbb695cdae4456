/*
 * Registers the loading screen type; its behaviour is inline in the header.
 */
#include "game/ui/ROOT_LoadingMenu.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LoadingMenu, engine::Component)

}  // namespace Root
