#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/data/enums.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

namespace engine {
class AudioClip;
}

namespace TimeManagement {

class ActionOperative;
class TM_OrderTarget;

// What an action operative does at a place.
enum class OperativeAction { None = 0, AddHeart };
// Scene files name the values.
ENGINE_ENUM(OperativeAction, {"None", OperativeAction::None}, {"AddHeart", OperativeAction::AddHeart})

// The home place of an action operative, or a place (an order target on the same object) where one acts.
class TM_ActionOperativeTarget : public TM_PathTarget {
public:
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    OperativeAction operativeAction = OperativeAction::None;
    std::string ambientAnimation = "ambient";
    std::string waitingAnimation = "waiting";
    std::string workAnimation = "work";
    std::string postWorkAnimation = "postWork";
    bool usePostWorkAction = true;
    // Played when the action starts; none for a silent action.
    std::shared_ptr<engine::AudioClip> onActionAudioClip;

    void fields(engine::Fields& f) override;

    TM_OperativeRole OperativeRole() const { return operativeRole; }
    OperativeAction GetOperativeAction() const { return operativeAction; }
    bool IsBusy() const { return _isBusy; }
    // The two-click use: a home place picks or releases its operative, an order target place sends the
    // picked operative there, and on arrival the operative acts.
    void Interact(ActionOperative* actionOperative, bool operativeOnTarget);
    // Picked by the player: waits blinking, playing this place's waiting animation once.
    void TargetOperative(ActionOperative& operative);
    void MoveOperativeToTarget(ActionOperative& operative, TM_ActionOperativeTarget& target, bool operativeOnTarget);
    void ResetOperative(ActionOperative& operative);
    void AssignTargetAmbientAnimation(ActionOperative& operative);
    TM_OrderTarget* OrderTarget() const { return _orderTarget.get(); }

private:
    engine::Routine Serve(engine::Ptr<ActionOperative> operative);
    engine::Routine PostWork(engine::Ptr<ActionOperative> operative);
    // Counts the balance value down on frames where the place's customer is active and no minigame runs;
    // ends early when the customer leaves.
    engine::Routine CountDown(std::string parameterName);
    bool HasCustomer() const;
    void PlayActionSound();
    void StopActionSound();

    engine::Ptr<ActionOperative> _currentActionOperative;
    engine::Ptr<TM_OrderTarget> _orderTarget;
    engine::RoutineHandle _serving;
    bool _isBusy = false;
};

}  // namespace TimeManagement
