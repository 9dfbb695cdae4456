/*
 * Resolves one order item when the objective opens, borrows its picture as the icon and scores
 * each time that item is picked up.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectivePickUpNItems.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectivePickUpNItems, TimeManagement::SideObjectiveBase)

void SideObjectivePickUpNItems::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("itemName", itemName);
}

void SideObjectivePickUpNItems::TakeIcon(std::optional<Root::Sprite>& icon, const Item& item) {
    const std::shared_ptr<engine::Sprite> sprite = item.InventorySprite();
    // Without a named sprite the icon keeps its previous value.
    if (sprite && !sprite->name().empty()) icon = Root::Sprite{sprite->name()};
}

void SideObjectivePickUpNItems::Init() {
    // Earlier subscriptions go first, so a repeated Init does not leave the pick handler attached
    // twice.
    UnsubscribeFromEvents();
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    _item = levelManager ? levelManager->GetOrderItem(itemName) : nullptr;
    if (_item) TakeIcon(icon, *_item);
    OnHub(&TM_EventManager::ItemPicked, &SideObjectivePickUpNItems::OnItemPicked);
    ROOT_Objective::Init();
}

void SideObjectivePickUpNItems::OnItemPicked(TM_Operative* /*operative*/, Item* item) {
    // Compares the object itself, not its name. If no item was found at Init, nothing matches and
    // no pick scores.
    if (item && item == _item.get()) ScoreAndCheck();
}

}  // namespace TimeManagement
