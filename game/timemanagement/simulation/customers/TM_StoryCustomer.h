#pragma once

#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

class TM_OrderTarget;

// A story character serving as a customer for the whole level: takes orders from later rows but never
// pays, leaves or is deleted; after each order it waits where it stands for the next row.
class TM_StoryCustomer : public TM_Customer {
public:
    // Prepares it once, when the timeline turns the actor into a story customer.
    void Init();
    // Each order row: always starts with 5 hearts, whatever it is given.
    void Init(float initialSatisfaction) override;
    bool CanDeleteCustomer() const override;
    void PerformNextAction() override;
    void InstantLeave() override;
    void OnUpdate() override;

    // Back at Occupy with full patience, still standing at (and holding) its place.
    engine::Routine FinishOrder();

private:
    // None when the step finishes the order instead.
    engine::Routine ChooseStoryRoutine(Action action);
    engine::Routine AfterOrder(TM_OrderTarget* place);
    void PlayServedAnimation(TM_OrderTarget* place);
    void DropPatience();

    engine::RoutineHandle _lastActionRoutine;
    // Counts PerformNextAction calls, to tell a nested one.
    unsigned _actionCalls = 0;
};

}  // namespace TimeManagement
