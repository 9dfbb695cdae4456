/*
 * Fails the objective when a cooker reports the burned state and both the cooker and the recipe's
 * output pass their name lists. Other cooker states are ignored.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontBurnItems.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveDontBurnItems, TimeManagement::SideObjectiveBase)

void SideObjectiveDontBurnItems::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("cookerNames", cookerNames)("itemNames", itemNames);
}

void SideObjectiveDontBurnItems::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::CookerChangeState, &SideObjectiveDontBurnItems::OnCookerChangeState);
}

void SideObjectiveDontBurnItems::OnCookerChangeState(ItemCooker* cooker, ItemCookerState state,
                                                     const ItemCooker::CookerRecipe* recipe) {
    if (state != ItemCookerState::Burned || !cooker) return;
    // A burn may come without a recipe or output. Its name is then empty, so it still counts when
    // itemNames is empty, while the cooker filter applies as usual.
    const Item* output = recipe ? recipe->output.get() : nullptr;
    const std::string outputName = output ? output->name() : std::string();
    if (ListedOrEmpty(cookerNames, cooker->name()) && ListedOrEmpty(itemNames, outputName)) Fail();
}

}  // namespace TimeManagement
