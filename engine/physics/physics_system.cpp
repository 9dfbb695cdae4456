/*
 * Forwards the loop's fixed step to the shared physics world.
 */
#include "engine/physics/physics_system.h"

#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsSystem::fixedStep(double dt) { detail::PhysicsWorld::get().step(static_cast<float>(dt)); }

}  // namespace engine
