/*
 * Makes the painter's rigid body kinematic and simulated when the component awakes; an object
 * without a body is left as it is.
 */
#include "game/minigames/trace/ROOT_TracePainter.h"

#include "engine/data/type_registry.h"
#include "engine/physics/rigidbody2d.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_TracePainter, Root::MinigameElementButton)

void ROOT_TracePainter::awake() {
    engine::Rigidbody2D* body = getComponent<engine::Rigidbody2D>();
    if (!body) return;
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    body->setSimulated(true);
}

}  // namespace Minigames
