#pragma once

#include <string>

#include "game/timemanagement/simulation/TM_SimulationTypes.h"
#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

namespace TimeManagement {

class ActionOperative;
class TM_OrderTarget;

// What an action operative does at a place.
enum class OperativeAction { None = 0, AddHeart };

// The home place of an action operative, or a place where one can act.
class TM_ActionOperativeTarget : public TM_PathTarget {
public:
    TM_OperativeRole operativeRole = TM_OperativeRole::Main;
    OperativeAction operativeAction = OperativeAction::None;
    std::string ambientAnimation = "ambient";
    std::string waitingAnimation = "waiting";
    std::string workAnimation = "work";
    std::string postWorkAnimation = "postWork";
    bool usePostWorkAction = true;

    TM_OperativeRole OperativeRole() const { return operativeRole; }
    OperativeAction GetOperativeAction() const { return operativeAction; }
    bool IsBusy() const { return _isBusy; }
    // The two-click use: a home place picks or releases its operative, an order target place sends the
    // picked operative there, and on arrival the operative acts.
    void Interact(ActionOperative* actionOperative, bool operativeOnTarget);
    TM_OrderTarget* OrderTarget() const { return _orderTarget.get(); }

private:
    engine::Ptr<ActionOperative> _currentActionOperative;
    engine::Ptr<TM_OrderTarget> _orderTarget;
    bool _isBusy = false;
};

}  // namespace TimeManagement
