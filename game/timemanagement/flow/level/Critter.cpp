#include "game/timemanagement/flow/level/Critter.h"

#include "engine/anim/animator.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/colliders2d.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Critter, engine::Component)

void Critter::fields(engine::Fields& f) {
    f("visible", visible)("showHole", showHole)("critter", critter)("hole", hole)("showBlocked", showBlocked);
}

void Critter::awake() {
    if (::Mechanics::MechanicsConnector::IsThisMechanicConnected(::Mechanics::MechanicsEnum::TIME_MANAGEMENT)) return;
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(false);
}

void Critter::Init() {
    _animator = getComponent<engine::Animator>();
    _collider = getComponent<engine::BoxCollider2D>();
    Show(false, false, false);
}

void Critter::Show(bool show, bool animate, bool instantShow) {
    // Without an animator nothing would call back, so the change happens at once.
    engine::Animator* animator = animate ? _animator.get() : nullptr;
    if (instantShow || (show && !showBlocked)) {
        if (TM_EventManager* hub = TM_Managers::EventManager()) hub->OnCritterShowed(this);
        if (animator) {
            animator->setTrigger(SHOW_TRIGGER);
        } else {
            OnShowAnimationStart();
        }
        return;
    }
    if (animator) {
        animator->setTrigger(HIDE_TRIGGER);
    } else {
        OnHideAnimationEnd();
    }
}

void Critter::OnShowAnimationStart() {
    if (critter) critter->setActive(true);
    if (hole) hole->setActive(showHole);
    visible = true;
    SetColliderEnabled(true);
}

void Critter::OnHideAnimationEnd() {
    if (critter) critter->setActive(false);
    if (hole) hole->setActive(false);
    visible = false;
    SetColliderEnabled(false);
}

void Critter::TurnOffInput() { SetColliderEnabled(false); }

void Critter::SetColliderEnabled(bool enabled) {
    if (_collider) _collider->setEnabled(enabled);
}

}  // namespace TimeManagement
