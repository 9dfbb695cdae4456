// The framework's level manager header comes first: it names the framework's namespace, which the
// station base hides inside this namespace once declared.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"

#include "game/timemanagement/simulation/stations/ItemCooker.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/slider.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/core/util/Extensions.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/hud/VFXManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ItemCooker, TimeManagement::ItemMaker)

namespace {

// The arrow turns a third of the face while cooking, another while done and the last while burned.
constexpr float kArrowThird = -120.f;
// Share of the done time taken by the warning phase: with a done time of 6 s it lasts 4.02 s,
// leaving 1.98 s of plain Done before it.
constexpr float kBeforeBurnedShare = 0.67f;
constexpr float kTriggerFadeSeconds = 0.1f;
constexpr float kPulse = -0.15f;

// The strings are the names of the animator's bool parameters that update() sets, so they must
// stay equal to the names used in the animator.
const char* StateName(ItemCookerState state) {
    switch (state) {
    case ItemCookerState::Idle: return "Idle";
    case ItemCookerState::Cooking: return "Cooking";
    case ItemCookerState::Done: return "Done";
    case ItemCookerState::Burned: return "Burned";
    case ItemCookerState::BeforeBurned: return "BeforeBurned";
    }
    return "Idle";
}

// update() clears the flag of each state listed here. A state left out would keep its animator
// flag set after the cooker has moved on.
constexpr ItemCookerState kAllStates[] = {ItemCookerState::Idle, ItemCookerState::Cooking, ItemCookerState::Done,
                                          ItemCookerState::Burned, ItemCookerState::BeforeBurned};

bool IsVirtualItem(const Item* item) { return item && item->type == ItemType::Virtual; }

// The balance value for this cooker with the level's modifiers, plus the given seconds.
float BalancePlus(const std::string& name, const std::string& cookerName, float seconds) {
    const Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager();
    return balance ? balance->GetValueForObject(name, cookerName, seconds, false, false) : seconds;
}

// "%" and the location of the level being played; "%" alone when it is not known.
std::string LocationSuffix() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    const Root::ROOT_LevelsHierarchy* hierarchy = Root::ROOT_PlayerProfile::LevelsHierarchy();
    if (!launcher || !hierarchy) return "%";
    return "%" + hierarchy->GetLevelLocation(launcher->CurrentLevelID()).value_or("");
}

// A minigame nested into the level holds the cooking clocks.
bool MainGameplayIsCurrent() {
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    // Without level facts the clock counts as running.
    return !levelManager || levelManager->CurrGameplay() == levelManager->MainGameplay();
}

// The recipe of the cooked item's own station that hands it on.
const ItemMaker::Recipe* HandOnRecipe(const ItemMaker& maker, const Item* cooked) {
    // A recipe that outputs the cooked item wins over one that takes it as input, wherever the two
    // stand in the list. The result points into the maker's own vector and is valid only while
    // that vector is unchanged.
    const std::vector<ItemMaker::Recipe>& recipes = maker.recipes;
    auto byOutput = std::find_if(recipes.begin(), recipes.end(), [cooked](const auto& r) { return r.output.get() == cooked; });
    if (byOutput != recipes.end()) return &*byOutput;
    auto byInput = std::find_if(recipes.begin(), recipes.end(), [cooked](const auto& r) { return r.input.get() == cooked; });
    return byInput != recipes.end() ? &*byInput : nullptr;
}

}  // namespace

// --- Set-up ---

void ItemCooker::start() {
    ItemMaker::start();
    _animator = getComponent<engine::Animator>();
    if (useTimerDisplay && gameObject().childCount() > 0) {
        _timerDisplay = gameObject().child(0);
        if (_timerDisplay && _timerDisplay->childCount() > 0) _timerDisplayArrow = _timerDisplay->child(0);
        ShowClock(false);
    }
    if (timeSlider) timeSlider->gameObject().setActive(false);
    ShowItem(nullptr);
    StripItemMakersFromShownItems();
}

// Only the raw, stage and burned items are stripped. The recipe's output keeps its ItemMaker,
// because PickUp hands the cooked item on through that component.
void ItemCooker::StripItemMakersFromShownItems() {
    auto strip = [](Item* item) {
        ItemMaker* maker = item ? item->getComponent<ItemMaker>() : nullptr;
        if (!maker) return;
        Root::ROOT_DebugManager::Warn("Remove component ItemMaker from item " + item->name());
        engine::destroy(*maker);
    };
    for (const CookerRecipe& recipe : cookerRecipes) {
        strip(recipe.raw.get());
        strip(recipe.burned.get());
        for (const engine::Ptr<Item>& stage : recipe.stages) strip(stage.get());
    }
}

void ItemCooker::SetTimesFromMasterValues() {
    const std::string location = LocationSuffix();
    // The key is built from prefix, phase and location, so a cooker with a clock reads its raw
    // time under "timerRawTime%" followed by the location. The warning time is not read here,
    // since it is derived from the done time at each cooking start.
    const char* prefix = useTimerDisplay ? "timer" : "cooker";
    rawTime = TM_Balance::Value(prefix + std::string("RawTime") + location);
    doneTime = TM_Balance::Value(prefix + std::string("DoneTime") + location);
    burnedTime = TM_Balance::Value(prefix + std::string("BurnedTime") + location);
}

void ItemCooker::ResetCooker() {
    currentSate = State::Idle;
    stopped = true;
    stopRoutine(_cookingRoutine);
    // The slider counts in a routine of its own, so stopping the cooking routine alone would leave
    // it running.
    stopRoutine(_sliderRoutine);
    if (!timeSlider) return;
    ::Extensions::SetValue(*timeSlider, 1);
    timeSlider->gameObject().setActive(false);
}

void ItemCooker::StopCooker() { stopRoutine(_cookingRoutine); }

// --- Queries ---

const ItemCooker::CookerRecipe* ItemCooker::CurrentCookerRecipe() const {
    // Covers both -1, which means no recipe, and an index that no longer fits the list.
    if (_currentRecipe < 0 || _currentRecipe >= static_cast<int>(cookerRecipes.size())) return nullptr;
    return &cookerRecipes[static_cast<size_t>(_currentRecipe)];
}

Item* ItemCooker::GetCookedItem() const {
    if (currentSate != State::Done && currentSate != State::BeforeBurned) return nullptr;
    const CookerRecipe* recipe = CurrentCookerRecipe();
    return recipe ? recipe->output.get() : nullptr;
}

// Candidates are tried in a fixed order: the item handed over by another station, the operative's
// virtual item, the matching tray item with the lowest index, and last a recipe that needs no
// input. The result is an element of cookerRecipes, which StartCooking relies on to compute its
// index.
const ItemCooker::CookerRecipe* ItemCooker::GetCurrentCookerRecipe(TM_Operative* operative) const {
    if (receivedItem) {
        for (const CookerRecipe& recipe : cookerRecipes) {
            if (recipe.input.get() == receivedItem.get()) return &recipe;
        }
    }
    const Item* virtualItem = operative ? operative->virtualItem.get() : nullptr;
    for (const CookerRecipe& recipe : cookerRecipes) {
        if (virtualItem && IsVirtualItem(recipe.input.get()) && recipe.input.get() == virtualItem) return &recipe;
    }
    const CookerRecipe* lowest = nullptr;
    // Starting at the tray size lets the first item found win. If the tray holds matching items at
    // positions 0 and 2, the recipe for position 0 is chosen even when it stands later in the
    // recipe list.
    int lowestIndex = operative ? operative->InventorySize() : 0;
    for (const CookerRecipe& recipe : cookerRecipes) {
        if (!recipe.input || !operative) continue;
        const int index = operative->GetItemIndexInInventory(recipe.input.get());
        if (index < 0 || index >= lowestIndex) continue;
        lowest = &recipe;
        lowestIndex = index;
    }
    if (lowest) return lowest;
    // Tried last, so that a recipe without input does not hide one whose ingredient the operative
    // really has.
    for (const CookerRecipe& recipe : cookerRecipes) {
        if (!recipe.input) return &recipe;
    }
    return nullptr;
}

// Judges for the operative remembered by the last action, and is false while there is none. Idle
// needs a recipe that can be cooked now, while a finished item needs a free place in the tray.
bool ItemCooker::PredictSuccess() {
    switch (currentSate) {
    case State::Idle: return _operative && GetCurrentCookerRecipe(_operative.get());
    case State::Done:
    case State::BeforeBurned: return _operative && _operative->InventoryCount() < _operative->InventorySize();
    case State::Cooking:
    case State::Burned: return false;
    }
    return false;
}

// The recipes are asked in list order and the first match ends the search; one without input is
// taken without asking for a ghost item. When none fits, a busy cooker answers with the recipe it
// is working on.
const ItemMaker::Recipe* ItemCooker::GetScheduledRecipe(TM_Operative* operative) {
    for (const CookerRecipe& recipe : cookerRecipes) {
        if (!recipe.input || (operative && operative->TryUseGhostItem(recipe.input.get()))) return &recipe;
    }
    return currentSate != State::Idle ? CurrentCookerRecipe() : nullptr;
}

bool ItemCooker::OperativeHasInputItem(TM_Operative* operative, Item* item) {
    if (item && receivedItem.get() == item) {
        // The handed-over item is used up by the question itself: a second call for the same item
        // goes on to the base check.
        receivedItem = nullptr;
        return true;
    }
    return ItemMaker::OperativeHasInputItem(operative, item);
}

// --- The work ---

void ItemCooker::OnActionStart(TM_Operative* operative, std::function<void()>, std::function<void()>) {
    // Only remembers the operative, which PredictSuccess needs; cooking and picking up happen in
    // OnActionEnd.
    _operative = operative;
}

// With no trigger sprite, StartCooking stores null and both trigger fades do nothing.
void ItemCooker::OnActionEnd(TM_Operative* operative) { OnActionEnd(operative, nullptr); }

void ItemCooker::OnActionEnd(TM_Operative* operative, engine::SpriteRenderer* trigger) {
    // A null operative keeps the one from the previous action.
    if (operative) _operative = operative;
    stocker = getComponent<TM_Stocker>();
    if (_operative) _operative->SetVirtualItem(nullptr);
    if (useColliderSwap) {
        _colliderOfCooker = getComponent<engine::Collider2D>();
        // Looked up again at each action, because TriggerOfCurrentCooker is public and can name a
        // different feeding station by then.
        _colliderOfTrigger = TriggerOfCurrentCooker ? TriggerOfCurrentCooker->getComponent<engine::Collider2D>() : nullptr;
    }
    switch (currentSate) {
    case State::Idle: StartCooking(_operative.get(), trigger); return;
    case State::Done:
    case State::BeforeBurned: PickUp(_operative.get()); return;
    case State::Cooking:
    case State::Burned: return;
    }
}

void ItemCooker::StartCooking(TM_Operative* operative, engine::SpriteRenderer* trigger) {
    stopped = false;
    SwapColliders();
    const CookerRecipe* recipe = GetCurrentCookerRecipe(operative);
    if (!recipe) {
        Root::ROOT_DebugManager::Info("There is no cooker recipe that can be made from possessed ingredients");
        return;
    }
    Item* input = recipe->input.get();
    // This check can clear receivedItem, so the recipe has to be chosen before it.
    if (!OperativeHasInputItem(operative, input)) return;
    // A cooker without a stocker has no stock limit; with one, each cooking start takes one unit
    // and an empty stock prevents it.
    if (stocker && stocker->Count() <= 0) return;
    if (stocker) stocker->Decrement(1);
    // The tray is touched only if it holds the input, so a handed-over item or a recipe without
    // input removes nothing from it.
    if (operative && input && operative->HasInventoryItem(input)) operative->RemoveInventoryItem(input);
    _triggerSR = trigger;
    // The recipe pointer lies inside cookerRecipes, so the difference is its index: the third
    // recipe gives 2. It is set before the routine starts because the routine reports the current
    // recipe when it enters Cooking.
    _currentRecipe = static_cast<int>(recipe - cookerRecipes.data());
    _cookingRoutine = startRoutine(CookingRoutine(operative));
    if (useItemGhostWhileCooking && operative && operativeTarget) {
        operative->AddTarget(operativeTarget.get(), true, true, false, true, false);
    }
}

void ItemCooker::PickUp(TM_Operative* operative) {
    // Has to be read before the state becomes Idle below, since GetCookedItem returns none in that
    // state.
    Item* cooked = GetCookedItem();
    ItemMaker* handOn = cooked ? cooked->getComponent<ItemMaker>() : nullptr;
    const Recipe* recipe = handOn ? HandOnRecipe(*handOn, cooked) : nullptr;
    if (recipe && operative) {
        if (IsVirtualItem(cooked)) operative->SetVirtualItem(cooked);
        // Gives the item's own maker the operative and the output before it is asked for a
        // prediction and then for the action itself.
        handOn->SetActions(operative, nullptr, recipe->output.get());
        // A full tray cannot take the cooked item: it stays on the cooker instead of being lost.
        if (!handOn->PredictSuccess() && cooked->IsReal()) return;
        handOn->OnActionEnd(operative);
    }
    SwapColliders();
    StopCooker();
    currentSate = State::Idle;
    ShowClock(false);
    if (holdOperativeForCooking && !useItemGhostWhileCooking && operative) operative->CheckTargets(false, false, true);
    FadeTriggerIn();
    // Sent before _currentRecipe is cleared, so a listener can still read the recipe, although the
    // state is already Idle. The state was set without EnterState, so this is the event that tells
    // of the pick-up.
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCookerItemPicked(this, cooked);
    ShowItem(nullptr);
    _currentRecipe = -1;
}

// --- The clock ---

engine::Routine ItemCooker::CookingRoutine(engine::Ptr<TM_Operative> worker) {
    FadeTriggerOut();
    ShowClock(true);
    TM_Operative* operative = WorkerFor(worker.get());
    // The worker is held in a Ptr across the frame waits and fetched anew for each step, instead
    // of keeping the raw pointer.
    engine::Ptr<TM_Operative> cook(operative);
    EnterState(State::Cooking);
    SetArrow(0);
    _timer = 0;
    // The cooking and done times are fixed here for the whole cooking, so later changes to rawTime
    // or doneTime take effect at the next start. burnedTime, in contrast, is read during each
    // step.
    _cookingTime = BalancePlus("cookingTime", name(), rawTime);
    _doneTime = BalancePlus("cookerDoneTime", name(), doneTime);
    beforeBurnedTime = kBeforeBurnedShare * _doneTime;
    if (timeSlider) _sliderRoutine = startRoutine(SliderCountdown(_cookingTime));
    // EnterState has already left Idle, so the loop is entered. It ends when the burned phase runs
    // out and sets Idle, or when a step sets stopped.
    while (currentSate != State::Idle && !stopped) {
        // While the clock is held the steps still run, but with an unchanged time, so phase and
        // arrow stand still.
        if (MainGameplayIsCurrent()) _timer += static_cast<float>(engine::Time::deltaTime());
        co_await engine::NextFrame{};
        SetArrow(CookingStep(cook.get(), _timer));
    }
    if (useColliderSwap) SwapColliders();
}

// Derives the phase from the elapsed time alone, testing the boundaries in ascending order. With
// cooking, done and burned times of 3, 6 and 3 s, Done starts at 3 s, BeforeBurned at 4.98 s,
// Burned at 9 s and the return to Idle at 12 s.
float ItemCooker::CookingStep(TM_Operative* worker, float t) {
    // Written at each step, so the lock follows the flag; once the item is done, DoneStep releases
    // it again within the same step.
    if (worker) worker->targetLock = holdOperativeForCooking;
    const CookerRecipe* recipe = CurrentCookerRecipe();
    const float r = _cookingTime;
    const float d = _doneTime;
    // Each phase begins at its boundary: Done at R, BeforeBurned at R + 0.33 D, Burned at R + D.
    if (t < r) {
        const float angle = r > 0 ? kArrowThird * t / r : 0;
        const size_t stageCount = recipe ? recipe->stages.size() : 0;
        // Angles are negative, so a smaller one means further along. Two stages give steps of -40:
        // the raw item shows down to -40, the first stage from there to -80 and the second until
        // done. At half the cooking time the angle is -60, -60 / -40 floors to 1, and stages[0] is
        // shown.
        const float stageStep = kArrowThird / static_cast<float>(stageCount + 1);
        if (angle < stageStep && stageCount > 0) {
            const size_t k = std::min(static_cast<size_t>(std::floor(angle / stageStep)), stageCount);
            ShowItem(recipe->stages[k - 1].get());
        } else {
            ShowItem(showRawItem && recipe ? recipe->raw.get() : nullptr);
        }
        return angle;
    }
    // An unburnable item stays in this branch however much time passes.
    if (unburnable || t < r + d - beforeBurnedTime) return DoneStep(worker, t);
    if (t < r + d) {
        // Entering only once keeps the event and the pulse from being started again at each frame
        // of the phase.
        if (currentSate != State::BeforeBurned) {
            EnterState(State::BeforeBurned);
            Common::VFXManager::DoPulse(gameObject(), "", nullptr, beforeBurnedTime, kPulse, kPulse);
        }
        return DoneAngle(t);
    }
    if (t < r + d + burnedTime) {
        engine::Tween::stop(gameObject(), name() + "pulseTween");
        if (currentSate != State::Burned) EnterState(State::Burned);
        ShowItem(recipe ? recipe->burned.get() : nullptr);
        // Moves from -240 to -360 over the burned time: halfway through, the arrow stands at -300.
        return burnedTime > 0 ? -(240 + 120 * (t - d - r) / burnedTime) : -240.f;
    }
    // Setting Idle here is what ends the loop in CookingRoutine; the angle returned afterwards
    // only moves the arrow of a clock that is already hidden.
    BackToIdle();
    return DoneAngle(t);
}

float ItemCooker::DoneStep(TM_Operative* worker, float t) {
    if (holdOperativeForCooking && worker) worker->targetLock = false;
    if (currentSate != State::Done) {
        EnterState(State::Done);
        // Zero makes PlayDoneSound play in this same step instead of waiting out a rest from an
        // earlier cooking.
        _doneSoundTimer = 0;
        // Idling once: an operative told to idle every frame could never walk on.
        if (holdOperativeForCooking && worker) worker->Idle();
    }
    const CookerRecipe* recipe = CurrentCookerRecipe();
    Item* output = recipe ? recipe->output.get() : nullptr;
    // An auto-serve item is not shown but picked up by the cooker's own call, unless the operative
    // already has this cooker in the schedule and will come for it. OnActionEnd leads to PickUp
    // because the state is already Done.
    if (output && output->type == ItemType::AutoServe) {
        ShowItem(nullptr);
        TM_Operative* server = worker ? worker : WorkerFor(nullptr);
        if (!server || !operativeTarget || !server->HasTargetInSchedule(operativeTarget.get())) {
            stopped = true;
            OnActionEnd(server);
        }
    } else {
        ShowItem(output);
        if (holdOperativeForCooking && worker) {
            // With a ghost booked, the cooker was already added as a target when cooking started,
            // so the operative only has to check the targets; otherwise it is added now.
            if (useItemGhostWhileCooking) worker->CheckTargets(false, false, false);
            else if (operativeTarget) worker->AddTarget(operativeTarget.get(), true, true, false, false, true);
            // Ends the clock, so an item the operative is waiting for does not go on to burn.
            stopped = true;
        }
    }
    PlayDoneSound();
    return DoneAngle(t);
}

float ItemCooker::DoneAngle(float t) const {
    if (_doneTime <= 0) return kArrowThird;
    // With a cooking time of 3 s and a done time of 6 s, the arrow is at -120 at 3 s and at -180
    // at 6 s. The limit of 240 holds it at the end of the second third for unburnable items.
    return -std::min(240.f, 120 + 120 * (t - _cookingTime) / _doneTime);
}

void ItemCooker::PlayDoneSound() {
    _doneSoundTimer -= static_cast<float>(engine::Time::deltaTime());
    if (_doneSoundTimer > 0) return;
    Root::ROOT_AudioManager* audio = Root::Managers::AudioManager();
    // The value PlaySound returns serves as the wait in seconds before the next play. Only
    // DoneStep calls this method, so no repeat is started once the warning phase begins.
    _doneSoundTimer = audio ? audio->PlaySound(Root::GameSoundMarker::CookerDoneLoop, &gameObject()) : 0;
}

void ItemCooker::EnterState(State state) {
    currentSate = state;
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCookerChangeState(this, state, CurrentCookerRecipe());
}

void ItemCooker::BackToIdle() {
    // Comes before _currentRecipe is cleared, so the state event still carries the recipe that has
    // just ended.
    if (currentSate != State::Idle) EnterState(State::Idle);
    FadeTriggerIn();
    ShowClock(false);
    ShowItem(nullptr);
    _currentRecipe = -1;
}

engine::Routine ItemCooker::SliderCountdown(float seconds) {
    // The slider is tested again after each frame wait, and the routine ends quietly if it is
    // gone.
    engine::Ptr<engine::Slider> slider = timeSlider;
    if (!slider) co_return;
    slider->gameObject().setActive(true);
    const double begin = engine::Time::time();
    // The slider fills from 0 to 1, so 1.5 s into a 3 s cooking it stands at 0.5. A duration of
    // zero or less skips the loop, and with it the division by seconds.
    while (slider && engine::Time::time() < begin + seconds) {
        const Root::ROOT_TimeManager* time = Root::Managers::TimeManager();
        if (!time || !time->IsPaused()) {
            ::Extensions::SetValue(*slider, std::clamp(static_cast<float>((engine::Time::time() - begin) / seconds), 0.f, 1.f));
        }
        co_await engine::NextFrame{};
    }
    if (!slider) co_return;
    ::Extensions::SetValue(*slider, 1);
    slider->gameObject().setActive(false);
}

// Falls back from the given operative to the one with the target's role, then to the main
// operative. The result can still be null, so callers have to test it.
TM_Operative* ItemCooker::WorkerFor(TM_Operative* given) const {
    if (given) return given;
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!levelManager) return nullptr;
    TM_Operative* byRole = operativeTarget ? levelManager->GetOperativeByRole(operativeTarget->OperativeRole()) : nullptr;
    return byRole ? byRole : levelManager->GetMainOperative();
}

// --- Looks ---

void ItemCooker::update() {
    if (!_animator) return;
    // All flags are cleared before the current one is set, so just one of them is true after each
    // update.
    for (State state : kAllStates) _animator->setBool(StateName(state), false);
    _animator->setBool(StateName(currentSate), true);
}

void ItemCooker::ShowItem(const Item* item) {
    for (const engine::Ptr<Item>& entry : items) {
        if (!entry) continue;
        // Compares by identity within `items`: a raw, stage, burned or cooked item becomes visible
        // only if it is listed there too, and any other item hides them all.
        if (auto* sprite = entry->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(entry.get() == item);
    }
}

void ItemCooker::ShowClock(bool show) {
    if (_timerDisplay) _timerDisplay->setActive(show);
}

void ItemCooker::SetArrow(float angle) {
    if (useTimerDisplay && _timerDisplayArrow) _timerDisplayArrow->transform().setLocalEulerAngles({0, 0, angle});
}

void ItemCooker::FadeTriggerOut() {
    if (!hideTriggerOnCook || !_triggerSR) return;
    // The opacity is saved before the tween starts changing it, so that FadeTriggerIn can return
    // to the sprite's own value instead of full opacity.
    _triggerAlfa = _triggerSR->color.a;
    engine::Tween::alpha(*_triggerSR, 0, kTriggerFadeSeconds);
}

void ItemCooker::FadeTriggerIn() {
    if (!hideTriggerOnCook || !_triggerSR) return;
    engine::Tween::alpha(*_triggerSR, _triggerAlfa, kTriggerFadeSeconds);
}

// Flips each collider instead of setting a fixed value, so a second call undoes the first. The two
// take turns only if one starts enabled and the other disabled.
void ItemCooker::SwapColliders() {
    if (!useColliderSwap) return;
    if (_colliderOfCooker) _colliderOfCooker->setEnabled(!_colliderOfCooker->enabled());
    if (_colliderOfTrigger) _colliderOfTrigger->setEnabled(!_colliderOfTrigger->enabled());
}

// --- Scene data ---

void ItemCookerRecipe::fields(engine::Fields& f) {
    ItemMaker::Recipe::fields(f);
    f("raw", raw)("stages", stages)("burned", burned);
}

void ItemCooker::fields(engine::Fields& f) {
    // The base station's keys are bound first, then the cooker's own. Working state such as
    // currentSate, receivedItem, stopped and the timers is not bound here.
    ItemMaker::fields(f);
    f("cookerRecipes", cookerRecipes)("rawTime", rawTime)("doneTime", doneTime)("burnedTime", burnedTime)(
        "beforeBurnedTime", beforeBurnedTime)("useTimerDisplay", useTimerDisplay)("unburnable", unburnable)(
        "showRawItem", showRawItem)("hideTriggerOnCook", hideTriggerOnCook)("timeSlider", timeSlider)(
        "holdOperativeForCooking", holdOperativeForCooking)("useItemGhostWhileCooking", useItemGhostWhileCooking)(
        "useColliderSwap", useColliderSwap)("items", items);
}

}  // namespace TimeManagement
