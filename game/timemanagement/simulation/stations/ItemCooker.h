#pragma once

#include <vector>

#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace TimeManagement {

// A station that cooks a raw item for a while and then holds the cooked item for the operative; left
// too long the item burns and disappears.
class ItemCooker : public ItemMaker {
public:
    using State = ItemCookerState;

    struct CookerRecipe : Recipe {
        engine::Ptr<Item> raw;  // shown while cooking
        std::vector<engine::Ptr<Item>> stages;
        engine::Ptr<Item> burned;

        void fields(engine::Fields& f) override;
    };

    std::vector<CookerRecipe> cookerRecipes;
    // Seconds; replaced at level start by balance values.
    float rawTime = 3;
    float doneTime = 6;
    float burnedTime = 3;
    float beforeBurnedTime = 3;
    bool useTimerDisplay = true;
    bool unburnable = false;
    bool showRawItem = true;
    bool hideTriggerOnCook = false;
    bool holdOperativeForCooking = false;
    bool useItemGhostWhileCooking = false;
    bool useColliderSwap = false;
    // The clock is stopped.
    bool stopped = false;
    // Handed over by another station.
    engine::Ptr<Item> receivedItem;
    // The items the cooker can show, one at a time.
    std::vector<engine::Ptr<Item>> items;
    // The station that fed the cooker.
    engine::Ptr<engine::GameObject> TriggerOfCurrentCooker;
    State currentSate = State::Idle;

    // The recipe being cooked or held; none when idle.
    const CookerRecipe* CurrentCookerRecipe() const;
    // The cooked item while Done or BeforeBurned, else none.
    Item* GetCookedItem() const;
    // Ends the cooking so that the item can be taken.
    void StopCooker();
    void SetTimesFromMasterValues();
    // Back to Idle with the clock stopped.
    void ResetCooker();

    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                       std::function<void()> onFail) override;
    void OnActionEnd(TM_Operative* operative) override;
    void OnActionEnd(TM_Operative* operative, engine::SpriteRenderer* trigger);
    bool PredictSuccess() override;
    const Recipe* GetScheduledRecipe(TM_Operative* operative) override;
    bool OperativeHasInputItem(TM_Operative* operative, Item* item) override;

    void fields(engine::Fields& f) override;

private:
    int _currentRecipe = -1;  // index into cookerRecipes
    engine::RoutineHandle _cookingRoutine;
};

}  // namespace TimeManagement
