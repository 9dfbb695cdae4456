/*
 * Ties a world object to the controller cursor by distance: start looks up the cursor and the
 * object's own collider once, and update then registers or unregisters the object each frame.
 */
#include "game/ui/input/CursorReceiver.h"

#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ControllerCursor.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, CursorReceiver, engine::Component)

void CursorReceiver::start() {
    if (const ROOT_InputManager* input = Managers::InputManager()) _cursor = input->controllerCursor.get();
    _collider = getComponent<engine::Collider2D>();
}

bool CursorReceiver::IsActive() const {
    const engine::Collider2D* collider = _collider.get();
    return gameObject().activeInHierarchy() && collider && collider->enabled();
}

void CursorReceiver::update() {
    ControllerCursor* cursor = _cursor.get();
    if (!cursor || !IsActive()) return;
    const engine::Vector2 offset = transform().position().xy() - cursor->transform().position().xy();
    // The limit is inclusive and ignores z: with a range of 2, an offset of (1.2, 1.6) still
    // registers.
    if (offset.length() <= cursor->interactionRange) cursor->RegisterReceiver(this);
    else cursor->UnregisterReceiver(this);
}

}  // namespace Root
