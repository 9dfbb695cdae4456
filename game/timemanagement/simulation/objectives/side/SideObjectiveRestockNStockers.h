#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the restocks of the named stocker, or of every stocker.
class SideObjectiveRestockNStockers : public SideObjectiveBase {
public:
    std::string stockerName;
    bool countAllStockers = false;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_restock_n_stockers"; }
    void Init() override;

    void OnStockerRestocked(TM_Stocker* stocker);
};

}  // namespace TimeManagement
