/*
 * Runs a countdown that fails the objective when it drops below zero. Init and Clear rewind to the
 * first-run time with the clock stopped, so nothing counts down until StartTimer; ResetTimer
 * refills it with timeout but neither starts nor stops it.
 */
#include "game/timemanagement/simulation/objectives/TimeoutSideObjective.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER_ABSTRACT(TimeManagement, TimeoutSideObjective, TimeManagement::SideObjectiveBase)

void TimeoutSideObjective::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("timeout", timeout)("firstInteractionTimeout", firstInteractionTimeout);
}

void TimeoutSideObjective::Rewind() {
    stopped = true;
    firstInteraction = true;
    _timer = firstInteractionTimeout;
    succeedAtTimelineEnd = true;
}

void TimeoutSideObjective::Init() {
    OpenObjective();
    Rewind();
    UpdateProgressBar();
}

void TimeoutSideObjective::Clear() {
    ROOT_Objective::Clear();
    Rewind();
}

void TimeoutSideObjective::ResetTimer() {
    firstInteraction = false;
    _timer = timeout;
    UpdateProgressBar();
}

// The bar is measured against the time of the current run: with firstInteractionTimeout 20 and 15
// left it shows 0.75. A full time of zero or less gives 0 instead of dividing.
void TimeoutSideObjective::UpdateProgressBar() const {
    const float full = firstInteraction ? firstInteractionTimeout : timeout;
    ShowOnPanelBar(full > 0 ? _timer / full : 0);
}

void TimeoutSideObjective::update() { OnUpdate(static_cast<float>(engine::Time::deltaTime())); }

void TimeoutSideObjective::OnUpdate(float deltaTime) {
    if (stopped || complete) return;
    _timer -= deltaTime;
    UpdateProgressBar();
    if (_timer < 0) Fail();
}

}  // namespace TimeManagement
