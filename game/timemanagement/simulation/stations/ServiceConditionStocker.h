#pragma once

#include "engine/core/ptr_field.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/stations/ServiceCondition.h"

namespace TimeManagement {

class TM_Stocker;

// Lets a service point serve only while a stocker's count compares as set (empty, full, against a
// target count, or the opposite).
class ServiceConditionStocker : public ServiceCondition {
public:
    using ConditionType = ServiceConditionStockerType;

    engine::Ptr<TM_Stocker> _stocker;
    int _targetCount = 0;
    ConditionType _conditionType = ConditionType::Empty;

    // A condition without a stocker is reported and does not block the point.
    bool CheckIfMet() const override;

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
