#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the customers who pay with at least the target satisfaction.
class SideObjectiveServeWithSatisfaction : public SideObjectiveBase {
public:
    float targetSatisfaction = 0;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
