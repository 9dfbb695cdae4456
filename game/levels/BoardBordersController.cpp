/*
 * Registers the board borders component with the type registry as an engine::Component.
 */
#include "game/levels/BoardBordersController.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, BoardBordersController, engine::Component)

void BoardBordersController::CalculateScreenBorders(BoardPlaceholderData* /*data*/) {}

}  // namespace Root
