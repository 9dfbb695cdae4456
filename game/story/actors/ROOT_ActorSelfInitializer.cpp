/*
 * At start, initialises the actor on its object with empty strings, so the idle animation plays;
 * without an actor nothing happens.
 */
#include "game/story/actors/ROOT_ActorSelfInitializer.h"

#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ActorSelfInitializer, engine::Component)

void ROOT_ActorSelfInitializer::start() {
    if (ROOT_Actor* actor = getComponent<ROOT_Actor>()) actor->Init("", "");
}

}  // namespace Root
