#pragma once

#include "game/timemanagement/simulation/objectives/TimeoutSideObjective.h"

namespace TimeManagement {

class OperativeTarget;
class TM_OrderTarget;
class TM_Operative;

// A table that gets dirty must be cleaned in time: its clock runs until a worker is sent to it and is
// refilled by the cleaning. Only the listed tables (all when none is listed).
class SideObjectiveCleanTableBeforeTimeout : public TimeoutSideObjective {
public:
    std::vector<std::string> tableNames;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnOrderTargetSetDirty(TM_OrderTarget* target, bool isDirty);
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);

private:
    std::string _currentTable;
};

}  // namespace TimeManagement
