/*
 * Keeps a bounded item count for a station and mirrors it in the sprite, mesh and counter. SetUp
 * gathers the neighbouring components once, and Init then settles the capacity and starting count,
 * after which update may begin to restock. Each frame update passes through gameplay, restock-type
 * and operative checks before its timer advances or a step is applied. Changes to the count also
 * reset the displayed count, and Increment leaves the redraw to its caller.
 */
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/StockerCounter.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Stocker, engine::Component)

namespace {

// Null entries in items are skipped, so an empty reference never matches an empty slot in the
// list.
bool ListsAny(const std::vector<engine::Ptr<Item>>& list, const std::vector<engine::Ptr<Item>>& items) {
    return std::any_of(items.begin(), items.end(), [&list](const engine::Ptr<Item>& item) {
        return item && std::find(list.begin(), list.end(), item) != list.end();
    });
}

// A missing level or gameplay counts as inactive, which keeps update from restocking outside play.
bool CurrentGameplayIsActive() {
    const TM_LevelFacts* level = TM_Managers::LevelFacts();
    const Root::ROOT_Minigame* current = level ? level->CurrGameplay() : nullptr;
    return current && current->IsActive;
}

}  // namespace

void TM_Stocker::start() { SetUp(); }

void TM_Stocker::SetUp() {
    // Init, start and RefreshDisplay all call this in whatever order they come, and the flag makes
    // later calls do nothing.
    if (_setUp) return;
    _setUp = true;
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
    _counter = gameObject().getComponentInChildren<StockerCounter>();
    _items.clear();
    for (Item* item : GetItemsToRestock()) _items.emplace_back(item);
    _operativeTarget = getComponent<OperativeTarget>();
    // The count is checked against the capacity held at this moment, before Init applies the
    // balance. With maxCount 5, an initial count of 8 becomes 5 and -2 becomes 0.
    if (initialCount < 0) {
        Root::ROOT_DebugManager::Info("Initial count for stocker: " + name() + " must be greater than 0");
        initialCount = 0;
    } else if (initialCount > maxCount) {
        Root::ROOT_DebugManager::Info("Initial count for stocker: " + name() + " must be smaller than max count");
        initialCount = maxCount;
    }
}

void TM_Stocker::Init() {
    SetUp();
    // Remembers the capacity from before the balance was applied, so that repeated Init calls do
    // not stack the extra. If the balance turns 5 into 7, the second Init starts from 5 again and
    // gives 7, not 9. SetMaxCount clears the memory so that a new capacity is picked up here.
    if (!_authoredMaxCount) _authoredMaxCount = maxCount;
    maxCount = *_authoredMaxCount;
    if (Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager()) {
        maxCount = static_cast<int>(
            balance->GetValueForObject("restockExtraCapacity", name(), static_cast<float>(maxCount), false, false));
    }
    // Opens the gate in update; until then the automatic restock does nothing.
    _initialized = true;
    _count = initialCount;
    if (StockerCounter* counter = _counter.get()) {
        // Has to be known before RefreshDisplay below, which keeps the stocker's own sprite off
        // when the counter draws images.
        _counterShowsImages = counter->IfShowsImages();
        if (_counterShowsImages && _spriteRenderer) _spriteRenderer->setEnabled(false);
        counter->Init();
    }
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::Increment() {
    _autoRestockTimer = 0;
    // The cap applies at the top end alone. With capacity 5 and a step of 2, a count of 4 becomes
    // 5; a negative step lowers the count.
    _count = std::min(_count + incrementValue, maxCount);
    _displayedCount = _count;
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStockerRestocked(this);
}

void TM_Stocker::Decrement(int value) {
    // Taking items restarts the automatic restock delay, so the next step waits the full time from
    // the last withdrawal.
    _autoRestockTimer = 0;
    _count -= value;
    _displayedCount = _count;
    RefreshDisplay();
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStockerDecrement(this);
}

void TM_Stocker::SetCounter(int count) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    _count = std::clamp(count, 0, std::max(maxCount, 0));
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::RefreshDisplay() {
    // A refresh can arrive before start, when the renderer and counter references would still be
    // empty.
    SetUp();
    const bool visible = visibleWhenEmpty || _count > 0;
    if (_spriteRenderer) _spriteRenderer->setEnabled(visible && !_counterShowsImages);
    if (meshRenderer) meshRenderer->setEnabled(visible);
    StockerCounter* counter = _counter.get();
    if (!counter) return;
    if (_displayedCount < _count) ++_displayedCount;
    counter->Refresh(_displayedCount);
}

// The linear search drops repeated outputs while keeping recipe order: outputs A, B, A give A, B.
// Recipes without an output are skipped, and an object without an item maker gives an empty list.
std::vector<Item*> TM_Stocker::GetItemsToRestock() const {
    std::vector<Item*> items;
    const ItemMaker* maker = getComponent<ItemMaker>();
    if (!maker) return items;
    for (const ItemMaker::Recipe& recipe : maker->recipes) {
        Item* output = recipe.output.get();
        if (output && std::find(items.begin(), items.end(), output) == items.end()) items.push_back(output);
    }
    return items;
}

// ---- automatic restock ----

void TM_Stocker::update() {
    if (!_initialized || !CurrentGameplayIsActive() || !AutoRestockWanted()) return;
    // Operative() must run first because it fills the cached reference that OperativeIsAtOwnTarget
    // compares. While the operative's current target is this station, the timer stands still but
    // keeps its value.
    if (!Operative() || OperativeIsAtOwnTarget()) return;
    // The timer is tested before this frame's time is added. With a delay of 2 and frames of 0.5
    // seconds, starting from 0, the first step falls on the fifth eligible frame and the next on
    // the ninth, because the resetting frame still adds its 0.5. A delay of 0 steps on each
    // eligible frame.
    if (_autoRestockTimer >= autoRestockDelay) {
        Increment();
        RefreshDisplay();
    }
    _autoRestockTimer += static_cast<float>(engine::Time::deltaTime());
}

bool TM_Stocker::AutoRestockWanted() const {
    switch (autoRestockType) {
        case AutoRestockType::None: return false;
        case AutoRestockType::WhenNotFull: return _count < maxCount;
        case AutoRestockType::WhenEmpty: return _count == 0;
        case AutoRestockType::WhenEmptyAndNotInTray: return EmptyAndNotInTray();
        case AutoRestockType::WhenEmptyAndNotInTrayAndNeverDelivered: return EmptyAndNotInTray() && NeverDelivered();
        // Destock uses the same Increment as the other types, so it drains the stock when
        // incrementValue is negative: with -1, a count of 2 goes to 1, then 0, and stops.
        case AutoRestockType::Destock: return _count > 0;
    }
    return false;
}

// Looks at the main operative's items, even when the station's own target belongs to another role.
// Without a main operative, nothing counts as held.
bool TM_Stocker::EmptyAndNotInTray() const {
    if (_count != 0) return false;
    const TM_LevelFacts* level = TM_Managers::LevelFacts();
    TM_Operative* main = level ? level->GetMainOperative() : nullptr;
    return !main || !main->HasItemFromList(_items);
}

// Items on their way to a customer count as delivered too, so no refill starts during a delivery.
// Without an order manager the answer is true.
bool TM_Stocker::NeverDelivered() const {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return true;
    return !ListsAny(orders->deliveredItems, _items) && !ListsAny(orders->currentlyDeliveringItems, _items);
}

TM_Operative* TM_Stocker::Operative() {
    // The lookup is cached and repeated while the reference is empty, so a level or operative that
    // appears later is still found.
    if (_operative) return _operative.get();
    const TM_LevelFacts* level = TM_Managers::LevelFacts();
    if (!level) return nullptr;
    const TM_OperativeRole role = _operativeTarget ? _operativeTarget->operativeRole : TM_OperativeRole::Main;
    _operative = level->GetOperativeByRole(role);
    return _operative.get();
}

bool TM_Stocker::OperativeIsAtOwnTarget() const {
    return _operativeTarget && _operative && _operative->currentInteractiontarget.get() == _operativeTarget.get();
}

void TM_Stocker::fields(engine::Fields& f) {
    f("incrementValue", incrementValue)("flyingItemsCountDependentOnIncrement", flyingItemsCountDependentOnIncrement)(
        "flyingItemDelay", flyingItemDelay)("initialCount", initialCount)("maxCount", maxCount)(
        "autoScheduleRestock", autoScheduleRestock)("visibleWhenEmpty", visibleWhenEmpty)(
        "autoRestockType", autoRestockType)("autoRestockDelay", autoRestockDelay)("meshRenderer", meshRenderer)(
        "restockers", restockers);
}

}  // namespace TimeManagement
