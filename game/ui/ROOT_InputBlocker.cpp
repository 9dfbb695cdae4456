/*
 * Registers the input blocker type; its behaviour is inline in the header.
 */
#include "game/ui/ROOT_InputBlocker.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_InputBlocker, engine::Component)

}  // namespace Root
