#include "game/timemanagement/simulation/stations/TM_Stocker.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/ROOT_BalanceManager.h"
#include "game/timemanagement/flow/hub/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_Managers.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Stocker, engine::Component)

void TM_Stocker::start() {
    if (initialCount < 0) {
        Root::ROOT_DebugManager::Info("Initial count for stocker: " + name() + " must be greater than 0");
        initialCount = 0;
    } else if (initialCount > maxCount) {
        Root::ROOT_DebugManager::Info("Initial count for stocker: " + name() + " must be smaller than max count");
        initialCount = maxCount;
    }
}

void TM_Stocker::Init() {
    if (Root::ROOT_BalanceManager* balance = Root::Managers::BalanceManager()) {
        maxCount = static_cast<int>(
            balance->GetValueForObject("restockExtraCapacity", name(), static_cast<float>(maxCount), false, false));
    }
    _initialized = true;
    _count = initialCount;
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::Increment() {
    _autoRestockTimer = 0;
    _count = std::min(_count + incrementValue, maxCount);
    _displayedCount = _count;
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStockerRestocked(this);
}

void TM_Stocker::Decrement(int value) {
    _autoRestockTimer = 0;
    _count -= value;
    _displayedCount = _count;
    RefreshDisplay();
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStockerDecrement(this);
}

void TM_Stocker::SetCounter(int count) {
    _count = std::clamp(count, 0, std::max(maxCount, 0));
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::RefreshDisplay() {
    const bool visible = visibleWhenEmpty || _count > 0;
    if (engine::SpriteRenderer* sprite = getComponent<engine::SpriteRenderer>()) sprite->setEnabled(visible);
    if (meshRenderer) meshRenderer->setEnabled(visible);
}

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

void TM_Stocker::fields(engine::Fields& f) {
    f("incrementValue", incrementValue)("flyingItemsCountDependentOnIncrement", flyingItemsCountDependentOnIncrement)(
        "flyingItemDelay", flyingItemDelay)("initialCount", initialCount)("maxCount", maxCount)(
        "autoScheduleRestock", autoScheduleRestock)("visibleWhenEmpty", visibleWhenEmpty)(
        "autoRestockDelay", autoRestockDelay);
}

}  // namespace TimeManagement
