#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost at the first failed order of the named customers (every customer when none is named).
class DontFailOrderSideObjective : public SideObjectiveBase {
public:
    std::vector<std::string> customerNames;  // scene-name prefixes

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_dont_fail_order"; }
    void Init() override;

    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
