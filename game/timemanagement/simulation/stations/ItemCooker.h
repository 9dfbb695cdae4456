#pragma once

#include <vector>

#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace engine {
class Animator;
class Collider2D;
class Slider;
}  // namespace engine

namespace TimeManagement {

// A cooker's recipe: the raw item shown while cooking, the cooking stages and the burned item. At
// namespace scope so that the event hub can name it from a forward declaration.
struct ItemCookerRecipe : ItemMaker::Recipe {
    engine::Ptr<Item> raw;  // shown while cooking
    std::vector<engine::Ptr<Item>> stages;
    engine::Ptr<Item> burned;

    void fields(engine::Fields& f) override;
};

// A station that cooks a raw item for a while and then holds the cooked item for the operative; left
// too long the item burns and disappears.
class ItemCooker : public ItemMaker {
public:
    using State = ItemCookerState;

    using CookerRecipe = ItemCookerRecipe;

    std::vector<CookerRecipe> cookerRecipes;
    // Seconds; replaced at level start by balance values.
    float rawTime = 3;
    float doneTime = 6;
    float burnedTime = 3;
    // Set to a share of the done time at each cooking start.
    float beforeBurnedTime = 3;
    // Show the clock: the first child is its face, the face's first child the arrow.
    bool useTimerDisplay = true;
    bool unburnable = false;
    bool showRawItem = true;
    bool hideTriggerOnCook = false;
    // The operative waits at the cooker until the item is done, then takes it.
    bool holdOperativeForCooking = false;
    // The cooked item is booked as a ghost in the tray while cooking.
    bool useItemGhostWhileCooking = false;
    // The cooker's and the feeding station's colliders are toggled at each hand-over.
    bool useColliderSwap = false;
    engine::Ptr<engine::Slider> timeSlider;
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
    // Seconds since the cooking started.
    float Timer() const { return _timer; }
    // Stops the cooking routine only.
    void StopCooker();
    void SetTimesFromMasterValues();
    // Back to Idle with the clock stopped.
    void ResetCooker();
    // Exactly the given item of `items` is visible; none hides them all.
    void ShowItem(const Item* item);
    // The recipe the operative can cook now; none when nothing fits.
    const CookerRecipe* GetCurrentCookerRecipe(TM_Operative* operative) const;

    void OnActionStart(TM_Operative* operative, std::function<void()> onSuccess,
                       std::function<void()> onFail) override;
    void OnActionEnd(TM_Operative* operative) override;
    // trigger: the sprite of the station that fed the cooker, faded while cooking.
    void OnActionEnd(TM_Operative* operative, engine::SpriteRenderer* trigger);
    bool PredictSuccess() override;
    const Recipe* GetScheduledRecipe(TM_Operative* operative) override;
    bool OperativeHasInputItem(TM_Operative* operative, Item* item) override;

    void fields(engine::Fields& f) override;

protected:
    void start() override;
    void update() override;

private:
    void StartCooking(TM_Operative* operative, engine::SpriteRenderer* trigger);
    void PickUp(TM_Operative* operative);
    engine::Routine CookingRoutine(engine::Ptr<TM_Operative> worker);
    // One frame of the clock at time t; the arrow's angle in degrees.
    float CookingStep(TM_Operative* worker, float t);
    float DoneStep(TM_Operative* worker, float t);
    float DoneAngle(float t) const;
    void EnterState(State state);
    void BackToIdle();
    void PlayDoneSound();
    engine::Routine SliderCountdown(float seconds);
    TM_Operative* WorkerFor(TM_Operative* given) const;
    void FadeTriggerOut();
    void FadeTriggerIn();
    void SwapColliders();
    void ShowClock(bool show);
    void SetArrow(float angle);
    // The raw item, burned item and stages carry no station of their own.
    void StripItemMakersFromShownItems();

    int _currentRecipe = -1;  // index into cookerRecipes
    float _timer = 0;
    float _doneSoundTimer = 0;
    float _cookingTime = 0;  // R of the current cooking
    float _doneTime = 0;     // D of the current cooking
    engine::Ptr<engine::SpriteRenderer> _triggerSR;
    float _triggerAlfa = 1;
    engine::Ptr<engine::GameObject> _timerDisplay;
    engine::Ptr<engine::GameObject> _timerDisplayArrow;
    engine::Ptr<engine::Animator> _animator;
    engine::Ptr<engine::Collider2D> _colliderOfCooker;
    engine::Ptr<engine::Collider2D> _colliderOfTrigger;
    engine::RoutineHandle _cookingRoutine;
    engine::RoutineHandle _sliderRoutine;
};

}  // namespace TimeManagement
