/*
 * Scores the items handed over in each OrderService event by matching their names against
 * itemNames. An empty list scores nothing, and the listed names also become part of the
 * achievement's key.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeNItems.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementServeNItems, TimeManagement::TM_AchievementBase)

void TM_AchievementServeNItems::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("itemNames", itemNames);
}

void TM_AchievementServeNItems::SubscribeToEvents() {
    OnHub(&TM_EventManager::OrderService,
          &TM_AchievementServeNItems::OnOrderService);
}

void TM_AchievementServeNItems::OnOrderService(TM_Operative* /*operative*/, TM_Order* /*order*/,
                                               const std::vector<Item*>& items) {
    for (const std::string& listed : itemNames) {
        // Each listed name is counted on its own: with tea and cake listed, serving tea, tea and
        // cake calls CountDeed(2) and then CountDeed(1). Null items are skipped.
        const auto served = std::count_if(items.begin(), items.end(),
                                          [&listed](const Item* item) { return item && item->name() == listed; });
        if (served > 0) CountDeed(static_cast<int>(served));
    }
}

// Names are joined in list order, so reordering different names gives a different key.
std::string TM_AchievementServeNItems::AchievementType() const {
    std::string key = ROOT_Achievement::AchievementType();
    for (const std::string& name : itemNames) key += "_" + name;
    return key;
}

}  // namespace TimeManagement
