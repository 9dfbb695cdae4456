/*
 * Raises the node's ordinary PointerDown and PointerUp events on a tutorial's press and release;
 * its separate tutorial events are not touched.
 */
#include "game/levels/board/BoardTutorial.h"

#include "game/levels/board/ClickableNode.h"

namespace Mechanics {

void BoardTutorial::OnItemTutorialPointerDown(Common::ClickableNode& node) { node.OnPointerDown(); }

void BoardTutorial::OnItemTutorialPointerUp(Common::ClickableNode& node) { node.OnPointerUp(); }

}  // namespace Mechanics
