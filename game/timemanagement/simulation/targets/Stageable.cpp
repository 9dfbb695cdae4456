#include "game/timemanagement/simulation/targets/Stageable.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/flow/hub/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Stageable, engine::Component)

void Stageable::Init() {
    const int last = std::max(static_cast<int>(stages.size()) - 1, 0);
    initialStageIndex = std::clamp(initialStageIndex, 0, last);
    SetStage(initialStageIndex);
}

void Stageable::SetStage(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) return;
    _currentStageIndex = stageIndex;
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStageableChanged(this, stageIndex);
}

void Stageable::Interact(ActionType action) {
    const int count = static_cast<int>(stages.size());
    switch (action) {
        case ActionType::NextStage: SetStage(_currentStageIndex + 1); break;
        case ActionType::PreviousStage: SetStage(_currentStageIndex - 1); break;
        case ActionType::Loop: SetStage(_currentStageIndex + 1 < count ? _currentStageIndex + 1 : 0); break;
        case ActionType::SpecificStage: SetStage(actionTargetStageIndex); break;
        case ActionType::None: break;
    }
}

void Stageable::fields(engine::Fields& f) {
    f("initialStageIndex", initialStageIndex)("actionTargetStageIndex", actionTargetStageIndex)(
        "interactBeforeWorkAnim", interactBeforeWorkAnim);
}

}  // namespace TimeManagement
