#include "game/timemanagement/flow/level/Critter.h"

#include "engine/anim/animator.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/colliders2d.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Critter, engine::Component)

void Critter::fields(engine::Fields& f) {
    f("visible", visible)("showHole", showHole)("critter", critter)("hole", hole)("showBlocked", showBlocked);
}

void Critter::awake() {}

void Critter::Init() {}

void Critter::Show(bool /*show*/, bool /*animate*/, bool /*instantShow*/) {}

void Critter::OnShowAnimationStart() {}

void Critter::OnHideAnimationEnd() {}

void Critter::TurnOffInput() {}

}  // namespace TimeManagement
