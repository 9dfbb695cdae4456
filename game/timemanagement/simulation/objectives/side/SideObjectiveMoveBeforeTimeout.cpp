/*
 * Drives the base class clock from the movements of workers with the chosen role. Going idle
 * starts it, a new target stops and refills it, and minigames stop it at their start and start it
 * again at their end.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveMoveBeforeTimeout.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveMoveBeforeTimeout, TimeManagement::TimeoutSideObjective)

void SideObjectiveMoveBeforeTimeout::fields(engine::Fields& f) {
    TimeoutSideObjective::fields(f);
    f("operativeRole", operativeRole);
}

void SideObjectiveMoveBeforeTimeout::Init() {
    TimeoutSideObjective::Init();
    // Started at once, since the worker may stand still from the beginning and no idle event has
    // to come first.
    StartTimer();
    OnBus(&Root::ROOT_EventManager::MinigameStarted, &SideObjectiveMoveBeforeTimeout::OnMinigameStarted);
    OnBus(&Root::ROOT_EventManager::MinigameFinished, &SideObjectiveMoveBeforeTimeout::OnMinigameFinished);
    OnHub(&TM_EventManager::OperativeTargetAdded, &SideObjectiveMoveBeforeTimeout::OnOperativeTargetAdded);
    OnHub(&TM_EventManager::OperativeIdle, &SideObjectiveMoveBeforeTimeout::OnOperativeIdle);
}

bool SideObjectiveMoveBeforeTimeout::IsWatched(const TM_Operative* operative) const {
    // Matches by role, so every worker with that role affects the same clock.
    return operative && operative->role == operativeRole;
}

void SideObjectiveMoveBeforeTimeout::OnMinigameStarted(Root::ROOT_Minigame* /*minigame*/) { StopTimer(); }

void SideObjectiveMoveBeforeTimeout::OnMinigameFinished(Root::ROOT_Minigame* /*minigame*/) { StartTimer(); }

void SideObjectiveMoveBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* /*target*/, TM_Operative* operative) {
    if (!IsWatched(operative)) return;
    // Stopped as well as refilled, so that the walk and the work at the target cost no time; the
    // next idle event starts the clock again.
    StopTimer();
    ResetTimer();
}

void SideObjectiveMoveBeforeTimeout::OnOperativeIdle(TM_Operative* operative) {
    if (IsWatched(operative)) StartTimer();
}

}  // namespace TimeManagement
