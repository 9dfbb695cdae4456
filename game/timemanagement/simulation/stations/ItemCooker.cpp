#include "game/timemanagement/simulation/stations/ItemCooker.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemCooker, TimeManagement::ItemMaker)

const ItemCooker::CookerRecipe* ItemCooker::CurrentCookerRecipe() const {
    if (_currentRecipe < 0 || _currentRecipe >= static_cast<int>(cookerRecipes.size())) return nullptr;
    return &cookerRecipes[static_cast<size_t>(_currentRecipe)];
}

Item* ItemCooker::GetCookedItem() const {
    if (currentSate != State::Done && currentSate != State::BeforeBurned) return nullptr;
    const CookerRecipe* recipe = CurrentCookerRecipe();
    return recipe ? recipe->output.get() : nullptr;
}

void ItemCooker::StopCooker() { stopRoutine(_cookingRoutine); }

void ItemCooker::SetTimesFromMasterValues() {}

void ItemCooker::ResetCooker() {
    currentSate = State::Idle;
    stopped = true;
    stopRoutine(_cookingRoutine);
}

void ItemCooker::OnActionStart(TM_Operative*, std::function<void()>, std::function<void()>) {}

void ItemCooker::OnActionEnd(TM_Operative* operative) { OnActionEnd(operative, nullptr); }

void ItemCooker::OnActionEnd(TM_Operative*, engine::SpriteRenderer*) {}

bool ItemCooker::PredictSuccess() { return false; }

const ItemMaker::Recipe* ItemCooker::GetScheduledRecipe(TM_Operative*) { return CurrentCookerRecipe(); }

bool ItemCooker::OperativeHasInputItem(TM_Operative* operative, Item* item) {
    if (item && receivedItem.get() == item) {
        receivedItem = nullptr;
        return true;
    }
    return ItemMaker::OperativeHasInputItem(operative, item);
}

void ItemCooker::CookerRecipe::fields(engine::Fields& f) {
    Recipe::fields(f);
    f("raw", raw)("stages", stages)("burned", burned);
}

void ItemCooker::fields(engine::Fields& f) {
    ItemMaker::fields(f);
    f("rawTime", rawTime)("doneTime", doneTime)("burnedTime", burnedTime)("useTimerDisplay", useTimerDisplay)(
        "unburnable", unburnable)("showRawItem", showRawItem)("hideTriggerOnCook", hideTriggerOnCook)(
        "holdOperativeForCooking", holdOperativeForCooking)("useItemGhostWhileCooking", useItemGhostWhileCooking)(
        "useColliderSwap", useColliderSwap);
}

}  // namespace TimeManagement
