#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace TimeManagement {

// Lost when a watched cooker burns a watched recipe (empty lists watch all).
class SideObjectiveDontBurnItems : public SideObjectiveBase {
public:
    std::vector<std::string> cookerNames;
    std::vector<std::string> itemNames;  // recipe outputs

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const ItemCooker::CookerRecipe* recipe);
};

}  // namespace TimeManagement
