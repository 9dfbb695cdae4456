#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost when a customer pays with fewer hearts than the minimum.
class SideObjectiveDontCheckoutWithLessThanNHearts : public SideObjectiveBase {
public:
    int minimumHearts = 0;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnCustomerPaid(TM_Customer* customer);
};

}  // namespace TimeManagement
