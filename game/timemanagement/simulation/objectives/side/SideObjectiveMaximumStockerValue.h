#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost when a restock leaves a watched stocker above the maximum (empty list: all).
class SideObjectiveMaximumStockerValue : public SideObjectiveBase {
public:
    int maximumValue = 0;
    std::vector<std::string> stockerNames;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnStockerRestocked(TM_Stocker* stocker);
};

}  // namespace TimeManagement
