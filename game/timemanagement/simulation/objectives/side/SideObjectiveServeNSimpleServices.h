#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the successful simple services of listed customers at listed places (empty lists: all);
// closes with the last service's result.
class SideObjectiveServeNSimpleServices : public SideObjectiveBase {
public:
    std::vector<std::string> customers;
    std::vector<std::string> places;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnSimpleServiceComplete(TM_Customer* customer, TM_OrderTargetSimple* place, bool success);
};

}  // namespace TimeManagement
