#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost when any customer's hearts fall below the minimum.
class SideObjectiveDontGetLessThanNHearts : public SideObjectiveBase {
public:
    int minimumHearts = 0;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_dont_get_less_than_n_hearts"; }
    void Init() override;

    void OnCustomerHeartsChange(TM_Customer* customer, int hearts);
};

}  // namespace TimeManagement
