/*
 * Moves an object through numbered animator states over a set time and turns its collider on at
 * the end. InitGrowingObject resets the timing, SetState picks the starting state, and
 * StartGrowing runs the Grow coroutine, which continues from the values those two left.
 * SetFinalState shows the last state without the coroutine.
 */
#include "game/minigames/spot/GrowingObject.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, GrowingObject, Minigames::HiddenDifference)

void GrowingObject::fields(engine::Fields& f) {
    HiddenDifference::fields(f);
    f("TimeToGrow", TimeToGrow)("onGrowTrigger", onGrowTrigger)("ammountOfStates", ammountOfStates);
}

void GrowingObject::InitGrowingObject(std::function<void()> eventAction, const std::string& trigger, float timeToGrow,
                                      int ammountOfStatesToGrow) {
    if (ammountOfStatesToGrow < 1) {
        Root::ROOT_DebugManager::Warn(name() + " (GrowingObject): " + std::to_string(ammountOfStatesToGrow) +
                                      " growth states; it grows in one state, at once");
        ammountOfStatesToGrow = 1;
    }
    TimeToGrow = timeToGrow;
    growingAction = std::move(eventAction);
    onGrowTrigger = trigger;
    ammountOfStates = ammountOfStatesToGrow;
    isActive = true;
    currentTimeState = 0;
    stateIndex = 1;
    growTreshold = timeToGrow / static_cast<float>(ammountOfStatesToGrow);
}

void GrowingObject::DivideTimeOnStates(int count) {
    if (count < 1) {
        Root::ROOT_DebugManager::Warn(name() + " (GrowingObject): cannot spread the growing time over " +
                                      std::to_string(count) + " states");
        return;
    }
    growTreshold = TimeToGrow / static_cast<float>(count);
}

// Relies on the zero currentTimeState left by InitGrowingObject, because both additions
// accumulate. With 6 seconds over 3 states the threshold is 2, so SetState(1) gives 2 + 2 = 4, the
// time at which state 2 begins.
void GrowingObject::SetState(int k) {
    if (k >= 1) currentTimeState += static_cast<float>(k) * growTreshold;
    SetStateParameter(k);
    stateIndex = k;
    currentTimeState += growTreshold;
}

// Neither runs growingAction nor changes stateIndex.
void GrowingObject::SetFinalState() {
    SetStateParameter(ammountOfStates);
    SetColliderEnabled(true);
}

void GrowingObject::StartGrowing() {
    // Two running routines would both advance stateIndex. The elapsed time is local to Grow, so
    // progress inside the current state is lost on a restart.
    StopGrowing();
    _growing = startRoutine(Grow());
}

void GrowingObject::StopGrowing() { stopRoutine(_growing); }

engine::Routine GrowingObject::Grow() {
    // One threshold before the next state's start is where the current state began: 4 - 2 = 2 in
    // the 6-second example, leaving 4 seconds to grow.
    float grown = stateIndex > 0 ? currentTimeState - growTreshold : 0;
    while (grown < TimeToGrow) {
        grown += static_cast<float>(engine::Time::deltaTime());
        // A frame passes at most one state, however long it is; if it also ends the loop, the
        // check after the loop jumps to the last state.
        if (grown > currentTimeState) {
            ++stateIndex;
            SetStateParameter(stateIndex);
            if (stateIndex < ammountOfStates) currentTimeState += growTreshold;
        }
        co_await engine::NextFrame{};
    }
    // Time that lands exactly on the last state's start ends the growth before that state is shown.
    if (stateIndex < ammountOfStates) {
        stateIndex = ammountOfStates;
        SetStateParameter(stateIndex);
    }
    // The action runs while the collider is still as it was before; clicks are enabled only
    // afterwards.
    if (growingAction) growingAction();
    SetColliderEnabled(true);
}

void GrowingObject::RestartToInitialState() {
    // These two steps also apply to an object still in play, for which the base call returns
    // early.
    SetColliderEnabled(false);
    SetStateParameter(1);
    HiddenDifference::RestartToInitialState();
}

void GrowingObject::TriggerAnimation(const std::string& trigger) {
    HiddenDifference::TriggerAnimation(trigger);
    SetStateParameter(0);
}

void GrowingObject::SetStateParameter(int value) {
    engine::Animator* animator = differenceAnimator.get();
    if (animator && !onGrowTrigger.empty()) animator->setInteger(onGrowTrigger, value);
}

void GrowingObject::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = getComponent<engine::Collider2D>()) collider->setEnabled(enabled);
}

}  // namespace Minigames
