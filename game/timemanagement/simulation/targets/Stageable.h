#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"

namespace TimeManagement {

// An object that shows one of several stages, moved on by work, service, a progress bar or a timer.
class Stageable : public engine::Component {
public:
    enum class ActionType { None = 0, NextStage, PreviousStage, Loop, SpecificStage };

    struct Stage {
        std::string stageAnimation;
    };

    std::vector<Stage> stages;
    int initialStageIndex = 0;
    ActionType actionType = ActionType::None;
    int actionTargetStageIndex = 0;
    // The operative target interacts at the start of the work instead of at its end.
    bool interactBeforeWorkAnim = false;

    int CurrentStageIndex() const { return _currentStageIndex; }

    // Gameplay start: the initial stage, kept within the stage list, is set.
    void Init();
    // An index outside the stage list changes nothing.
    void SetStage(int stageIndex);
    virtual void Interact(ActionType action);
    void Interact() { Interact(actionType); }

    void fields(engine::Fields& f) override;

private:
    int _currentStageIndex = 0;
};

}  // namespace TimeManagement
