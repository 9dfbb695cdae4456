#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// Counts each time a listed worker (any when none is listed) stands idle for the whole timeout.
class StandStillSideObjective : public SideObjectiveBase {
public:
    std::vector<std::string> operativeNames;
    float timeout = 10;

    void fields(engine::Fields& f) override;
    void Init() override;
    void Clear() override;
    // One frame of the idle count.
    void OnUpdate(float deltaTime);

    void OnOperativeIdle(TM_Operative* operative);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

protected:
    void update() override;

private:
    bool IsWatched(const TM_Operative* operative) const;
    void Rewind();

    float _timer = 0;
    bool _counting = false;
    // A counted stand-still counts again only after the worker was sent somewhere.
    bool _counted = false;
};

}  // namespace TimeManagement
