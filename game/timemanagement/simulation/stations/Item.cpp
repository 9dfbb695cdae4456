#include "game/timemanagement/simulation/stations/Item.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Item, engine::Component)

void Item::fields(engine::Fields& f) {
    f("type", type)("inventorySprite", inventorySprite)("consumeAnimation", consumeAnimation);
}

std::shared_ptr<engine::Sprite> Item::InventorySprite() const { return inventorySprite; }

void Item::awake() {}

}  // namespace TimeManagement
