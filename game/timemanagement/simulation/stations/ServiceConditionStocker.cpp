/*
 * Decides whether a service point may serve by comparing a stocker's count with zero, its maximum
 * or a target number. The stocker is read afresh at each call, so the answer follows the stock
 * without any notification.
 */
#include "game/timemanagement/simulation/stations/ServiceConditionStocker.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ServiceConditionStocker, TimeManagement::ServiceCondition)

bool ServiceConditionStocker::CheckIfMet() const {
    if (!_stocker) {
        Root::ROOT_DebugManager::Error("Service condition without a stocker: " + name());
        return true;
    }
    const int count = _stocker->Count();
    const int max = _stocker->MaxCount();
    switch (_conditionType) {
        case ConditionType::Empty: return count == 0;
        case ConditionType::Full: return count == max;
        case ConditionType::EqualsTargetCount: return count == _targetCount;
        case ConditionType::GreaterThanTargetCount: return count > _targetCount;
        case ConditionType::LessThanTargetCount: return count < _targetCount;
        case ConditionType::NotEmpty: return count != 0;
        case ConditionType::NotFull: return count != max;
        case ConditionType::NotEqualsTargetCount: return count != _targetCount;
        // The Not cases are exact opposites of the plain ones: with a target of 3, a count of 3
        // passes here and fails GreaterThanTargetCount.
        case ConditionType::NotGreaterThanTargetCount: return count <= _targetCount;
        case ConditionType::NotLessThanTargetCount: return count >= _targetCount;
    }
    // Reached only by a value that none of the cases names; such a condition does not block the
    // point.
    return true;
}

void ServiceConditionStocker::fields(engine::Fields& f) {
    ServiceCondition::fields(f);
    f("_stocker", _stocker)("_targetCount", _targetCount)("_conditionType", _conditionType);
}

}  // namespace TimeManagement
