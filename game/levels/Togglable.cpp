/*
 * Registers `Togglable` as abstract, since its `Init` is pure virtual.
 */
#include "game/levels/Togglable.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, Togglable, engine::Component)

}  // namespace Root
