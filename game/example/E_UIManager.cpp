/*
 * Registers the UI manager under the plain component class, not its templated base.
 */
#include "game/example/E_UIManager.h"

#include "engine/data/type_registry.h"

namespace Example {

ENGINE_REGISTER(Example, E_UIManager, Mechanics::MechanicComponent)

}  // namespace Example
