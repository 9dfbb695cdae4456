#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost when items go to an order that is not served whole at once.
class SideObjectiveFullOrdersOnly : public SideObjectiveBase {
public:
    std::string Name() const override { return "_full_orders_only"; }
    void Init() override;

    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& items);
};

}  // namespace TimeManagement
