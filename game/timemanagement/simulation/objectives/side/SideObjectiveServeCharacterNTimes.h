#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the successful orders of one customer (all when unnamed); closes with the last order's
// result.
class SideObjectiveServeCharacterNTimes : public SideObjectiveBase {
public:
    std::string customerName;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_serve_character_n_times"; }
    void Init() override;

    void OnOrderComplete(TM_Order* order, bool success);
};

}  // namespace TimeManagement
