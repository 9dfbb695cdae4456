/*
 * Adds one point for each ItemPicked event whose item name is in itemNames, or for any item when
 * that list is empty.
 */
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementPickUpNItems.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_AchievementPickUpNItems, TimeManagement::TM_AchievementBase)

void TM_AchievementPickUpNItems::fields(engine::Fields& f) {
    ROOT_Achievement::fields(f);
    f("itemNames", itemNames);
}

void TM_AchievementPickUpNItems::SubscribeToEvents() {
    OnHub(&TM_EventManager::ItemPicked,
          &TM_AchievementPickUpNItems::OnItemPicked);
}

void TM_AchievementPickUpNItems::OnItemPicked(TM_Operative* /*operative*/, Item* item) {
    // This must come before the name is read; a pick without an item counts nothing, even with an
    // empty list.
    if (!item) return;
    const bool listed = std::find(itemNames.begin(), itemNames.end(), item->name()) != itemNames.end();
    if (itemNames.empty() || listed) CountDeed();
}

}  // namespace TimeManagement
