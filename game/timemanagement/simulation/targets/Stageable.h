#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Root {
class ROOT_Actor;
}

namespace TimeManagement {

class SlaveStageable;

// An object that shows one of several stages, moved on by work, service, a progress bar or a timer.
class Stageable : public engine::Component {
public:
    enum class ActionType { None = 0, NextStage, PreviousStage, Loop, SpecificStage };
    ENGINE_ENUM_MEMBER(ActionType, {"None", ActionType::None}, {"NextStage", ActionType::NextStage},
                       {"PreviousStage", ActionType::PreviousStage}, {"Loop", ActionType::Loop},
                       {"SpecificStage", ActionType::SpecificStage})

    // What one stage shows: an animation of the actor, a sprite, a scene object switched on or off.
    class Stage : public engine::Reflected {
    public:
        enum class stageObectsActionType { Enable = 0, Disable };
        ENGINE_ENUM_MEMBER(stageObectsActionType, {"Enable", stageObectsActionType::Enable},
                           {"Disable", stageObectsActionType::Disable})

        std::shared_ptr<engine::Sprite> stageSprite;
        std::string stageAnimation;
        engine::Ptr<engine::GameObject> stageObject;
        stageObectsActionType stageObjectsAction = stageObectsActionType::Enable;

        // The sprite is shown also when empty; the actor keeps its animation when the stage names none.
        void Set(Root::ROOT_Actor* actor, engine::SpriteRenderer* spriteRenderer) const;
        // Undoes the scene-object part.
        void Reset() const;

        void fields(engine::Fields& f) override;

    private:
        void SwitchObject(bool entering) const;
    };

    // Stageables that follow this one.
    std::vector<engine::Ptr<SlaveStageable>> slaveStageables;
    std::vector<Stage> stages;
    int initialStageIndex = 0;
    // What an interaction does.
    ActionType actionType = ActionType::None;
    // What the timer does; None: no timer.
    ActionType autoActionType = ActionType::None;
    float autoActionTimeout = 0;  // seconds from a stage change to the automatic action
    // The operative target interacts at the start of the work instead of at its end.
    bool interactBeforeWorkAnim = false;
    // The timer waits for the first interaction.
    bool _haltAutoActionUntilFirstAction = false;
    // Target of the SpecificStage action.
    int actionTargetStageIndex = 0;

    int CurrentStageIndex() const { return _currentStageIndex; }
    bool TimerBlocked() const { return _timerBlocked; }
    float Timer() const { return _timer; }

    // Gameplay start: the initial stage, kept within the stage list, is set; the slaves learn their master.
    void Init();
    // Restarts the timer in any case; an index outside the stage list changes nothing else.
    void SetStage(int stageIndex);
    virtual void Interact(ActionType action);
    void Interact() { Interact(actionType); }
    void NextStage() { SetStage(_currentStageIndex + 1); }
    void PreviousStage() { SetStage(_currentStageIndex - 1); }
    // Stops the automatic action here and on every slave, down the whole tree, until the next stage change.
    void BlockTimer();
    std::vector<std::string> GetSlaveStageablesNames() const;

    void fields(engine::Fields& f) override;

protected:
    void update() override;

private:
    bool _timerBlocked = false;
    engine::Ptr<Root::ROOT_Actor> _actor;
    engine::Ptr<engine::SpriteRenderer> _spriteRenderer;
    int _currentStageIndex = 0;
    float _timer = 0;
    // The timer waits for the gameplay's start, so nothing changes stage during a cutscene before it.
    bool _initialized = false;
};

}  // namespace TimeManagement
