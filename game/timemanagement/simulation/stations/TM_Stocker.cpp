#include "game/timemanagement/simulation/stations/TM_Stocker.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_Stocker, engine::Component)

void TM_Stocker::Init() {
    _initialized = true;
    _count = initialCount;
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::Increment() {
    _autoRestockTimer = 0;
    _count = std::min(_count + incrementValue, maxCount);
    _displayedCount = _count;
}

void TM_Stocker::Decrement(int value) {
    _autoRestockTimer = 0;
    _count -= value;
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::SetCounter(int count) {
    _count = std::clamp(count, 0, std::max(maxCount, 0));
    _displayedCount = _count;
    RefreshDisplay();
}

void TM_Stocker::RefreshDisplay() {}

std::vector<Item*> TM_Stocker::GetItemsToRestock() const { return {}; }

void TM_Stocker::fields(engine::Fields& f) {
    f("incrementValue", incrementValue)("flyingItemsCountDependentOnIncrement", flyingItemsCountDependentOnIncrement)(
        "flyingItemDelay", flyingItemDelay)("initialCount", initialCount)("maxCount", maxCount)(
        "autoScheduleRestock", autoScheduleRestock)("visibleWhenEmpty", visibleWhenEmpty)(
        "autoRestockDelay", autoRestockDelay);
}

}  // namespace TimeManagement
