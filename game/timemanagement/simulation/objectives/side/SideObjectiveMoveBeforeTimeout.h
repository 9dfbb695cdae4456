#pragma once

#include "game/timemanagement/simulation/objectives/TimeoutSideObjective.h"

namespace Root {
class ROOT_Minigame;
}  // namespace Root

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// Keep the worker moving: its clock runs while it stands idle and is refilled by each new target;
// a running minigame holds it.
class SideObjectiveMoveBeforeTimeout : public TimeoutSideObjective {
public:
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnMinigameStarted(Root::ROOT_Minigame* minigame);
    void OnMinigameFinished(Root::ROOT_Minigame* minigame);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnOperativeIdle(TM_Operative* operative);

private:
    bool IsWatched(const TM_Operative* operative) const;
};

}  // namespace TimeManagement
