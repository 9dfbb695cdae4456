#pragma once

#include "game/timemanagement/simulation/customers/TM_Customer.h"

namespace TimeManagement {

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

    engine::Routine FinishOrder();

private:
    engine::RoutineHandle _lastActionRoutine;
};

}  // namespace TimeManagement
