#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost at the first successful order of the named customers (every customer when none is named).
class DontServeCustomersSideObjective : public SideObjectiveBase {
public:
    std::vector<std::string> customerNames;  // scene-name prefixes

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_dont_serve_customers"; }
    void Init() override;

    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
