/*
 * Registers the location connector with the type registry under its base class.
 */
#include "game/example/E_LocationConnector.h"

#include "engine/data/type_registry.h"

namespace Example {

ENGINE_REGISTER(Example, E_LocationConnector, Mechanics::BaseLocationConnector)

}  // namespace Example
