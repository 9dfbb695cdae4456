#include "game/timemanagement/simulation/stations/ItemMaker.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemMaker, TimeManagement::Mechanics)

void ItemMaker::start() { Init(); }

void ItemMaker::Init() {}

void ItemMaker::OnActionStart(TM_Operative*, std::function<void()>, std::function<void()>) {}

void ItemMaker::OnActionEnd(TM_Operative*) {}

bool ItemMaker::PredictSuccess() { return !_makerActions.empty(); }

const ItemMaker::Recipe* ItemMaker::GetScheduledRecipe(TM_Operative*) { return nullptr; }

bool ItemMaker::OperativeHasInputItem(TM_Operative*, Item*) { return false; }

std::vector<ItemMaker::Recipe> ItemMaker::GetCurrentRecipes(TM_Operative*) { return {}; }

void ItemMaker::SetActions(TM_Operative*, Item*, Item*) {}

void ItemMaker::PerformMakerActions() {}

Item* ItemMaker::GetOutputOfItem(Item* item) { return item; }

void ItemMaker::SetItemMakerAsMinigameRestock() {}

void ItemMaker::SetMinigameValueToIncrementStocker(int value) { minigameIncrementValue = value; }

void ItemMaker::Pulse(engine::GameObject&, float) {}

void ItemMaker::StartCooker(ItemCooker*, Item*) {}

void ItemMaker::FinishCooking(Item*, Item*, Item*, TM_Customer*) {}

void ItemMaker::StartCompound(Item*, Item*) {}

void ItemMaker::AddCompound(Item*, Item*, bool) {}

void ItemMaker::FinishCompound(Item*, Item*, Item*, TM_Customer*, bool) {}

void ItemMaker::AddItemToInventory(Item*, Item*) {}

void ItemMaker::SendAutoServeItem(Item*, TM_Customer*) {}

void ItemMaker::RestockStocker(TM_Stocker*, Item*) {}

void ItemMaker::PlayAnimationForEmptyStocker() {}

std::function<void()> ItemMaker::GetActionForItems(Item*, Item*) { return {}; }

void ItemMaker::fields(engine::Fields& f) {
    Mechanics::fields(f);
    f("getLastOutputOfOutput", getLastOutputOfOutput);
}

}  // namespace TimeManagement
