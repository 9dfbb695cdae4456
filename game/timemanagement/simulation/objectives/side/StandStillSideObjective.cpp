/*
 * Runs an idle timer that starts when a watched worker reports idle and scores when the timeout is
 * reached. A new target for a watched worker rewinds it. The timer and its two flags are shared by
 * the watched workers, not kept per worker, so sending any one of them off restarts the count for
 * the group.
 */
#include "game/timemanagement/simulation/objectives/side/StandStillSideObjective.h"

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, StandStillSideObjective, TimeManagement::SideObjectiveBase)

void StandStillSideObjective::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("operativeNames", operativeNames)("timeout", timeout);
}

void StandStillSideObjective::Init() {
    OpenObjective();
    Rewind();
    OnHub(&TM_EventManager::OperativeIdle, &StandStillSideObjective::OnOperativeIdle);
    OnHub(&TM_EventManager::OperativeTargetAdded, &StandStillSideObjective::OnOperativeTargetAdded);
}

// The idle count belongs to the run being cleared, so it is reset along with the base state.
void StandStillSideObjective::Clear() {
    ROOT_Objective::Clear();
    Rewind();
}

void StandStillSideObjective::Rewind() {
    _timer = 0;
    _counting = false;
    _counted = false;
}

bool StandStillSideObjective::IsWatched(const TM_Operative* operative) const {
    return operative && ListedOrEmpty(operativeNames, operative->name());
}

void StandStillSideObjective::OnOperativeIdle(TM_Operative* operative) {
    // A repeated idle report does not restart a running timer, and after a score it is ignored
    // until Rewind clears _counted.
    if (IsWatched(operative) && !_counted) _counting = true;
}

void StandStillSideObjective::OnOperativeTargetAdded(OperativeTarget* /*target*/, TM_Operative* operative) {
    if (!IsWatched(operative)) return;
    Rewind();
    ShowOnPanelBar(0);
}

void StandStillSideObjective::update() { OnUpdate(static_cast<float>(engine::Time::deltaTime())); }

void StandStillSideObjective::OnUpdate(float deltaTime) {
    if (!_counting || complete) return;
    _timer += deltaTime;
    if (_timer >= timeout) {
        // Counting stops before scoring, so later frames cannot score the same stand-still again.
        _counting = false;
        _counted = true;
        ScoreAndCheck();
        return;
    }
    // Shows the elapsed share: 2.5 seconds of a 10 second timeout gives 0.25. The test keeps a
    // zero timeout out of the division.
    if (timeout != 0) ShowOnPanelBar(_timer / timeout);
}

}  // namespace TimeManagement
