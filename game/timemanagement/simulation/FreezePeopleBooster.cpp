/*
 * Shows the freeze visual and fires its animator trigger, and hides it again by deactivating the
 * game object.
 */
#include "game/timemanagement/simulation/FreezePeopleBooster.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root::F2P {

ENGINE_REGISTER_AS(FreezePeopleBooster, engine::Component, "Root.F2P.FreezePeopleBooster")

void FreezePeopleBooster::PlayFreezeAnimation() {
    gameObject().setActive(true);
    // Without an animator the object is still shown, but no freeze animation is triggered.
    if (animator) animator->setTrigger(FREEZE_ANIMATION_TRIGGER);
}

void FreezePeopleBooster::DisableBoosterFreezePeople() { gameObject().setActive(false); }

void FreezePeopleBooster::fields(engine::Fields& f) { f("animator", animator); }

}  // namespace Root::F2P
