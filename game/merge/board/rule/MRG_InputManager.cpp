/*
 * Tracks whether the primary button is held and logs the name of the collider hit by a press.
 */
#include "game/merge/board/rule/MRG_InputManager.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/merge/board/rule/MRG_PointerProjection.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_InputManager, engine::Component)

void MRG_InputManager::HandleMouseDown() {
    if (!engine::Input::getMouseButtonDown(0)) return;
    // Set before the pointer is projected, so a press that has no world position or hits nothing
    // still counts as held until the button goes up.
    isMouseDown = true;
    const std::optional<engine::Vector3> pointer = PointerInGameplayWorld(0);
    if (!pointer) return;
    const engine::Collider2D* hit = engine::Physics2D::overlapPoint({pointer->x, pointer->y});
    if (hit) engine::log::info("<color=green>" + hit->gameObject().name() + "</color>");
}

void MRG_InputManager::HandleMouseUp() {
    if (engine::Input::getMouseButtonUp(0)) isMouseDown = false;
}

}  // namespace Merge
