/*
 * Passes a tutorial's pointer presses and releases straight on to the given clickable node.
 */
#include "game/levels/BoardTutorial.h"

#include "game/levels/ClickableNode.h"

namespace Mechanics {

void BoardTutorial::OnItemTutorialPointerDown(Common::ClickableNode& node) { node.OnPointerDown(); }

void BoardTutorial::OnItemTutorialPointerUp(Common::ClickableNode& node) { node.OnPointerUp(); }

}  // namespace Mechanics
