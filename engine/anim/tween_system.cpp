/*
 * Hands both frame deltas to the shared tween store, and empties that store on destruction.
 */
#include "engine/anim/tween_system.h"

#include "engine/anim/tween_store.h"
#include "engine/core/time.h"

namespace engine {

TweenSystem::~TweenSystem() { detail::TweenStore::get().clear(); }

void TweenSystem::animate() { detail::TweenStore::get().advance(Time::deltaTime(), Time::unscaledDeltaTime()); }

}  // namespace engine
