#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost when taking from a watched stocker leaves it below the minimum (empty list: all).
class SideObjectiveMinimumStockerValue : public SideObjectiveBase {
public:
    int minimumValue = 0;
    std::vector<std::string> stockerNames;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnStockerDecrement(TM_Stocker* stocker);
};

}  // namespace TimeManagement
