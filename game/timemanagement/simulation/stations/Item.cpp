/*
 * Binds an item's scene data, picks the picture that stands for it in the tray, and switches the
 * whole game object off at awake when the time management mechanic is not connected.
 */
#include "game/timemanagement/simulation/stations/Item.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/bubbles/BubbleUi.h"
#include "game/data/modes/MechanicsConnector.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Item, engine::Component)

void Item::fields(engine::Fields& f) {
    f("type", type);
    Root::SpriteField(f, *this, "inventorySprite", inventorySprite);
    f("consumeAnimation", consumeAnimation);
}

std::shared_ptr<engine::Sprite> Item::InventorySprite() const {
    // An assigned sprite wins; the renderer is only read without one, so the fallback follows
    // whatever sprite it holds at the moment of the call.
    if (inventorySprite) return inventorySprite;
    const auto* renderer = getComponent<engine::SpriteRenderer>();
    return renderer ? renderer->sprite() : nullptr;
}

void Item::awake() {
    if (!::Mechanics::MechanicsConnector::IsThisMechanicConnected(::Mechanics::MechanicsEnum::TIME_MANAGEMENT)) {
        gameObject().setActive(false);
    }
}

}  // namespace TimeManagement
