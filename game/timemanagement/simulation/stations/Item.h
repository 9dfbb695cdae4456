#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace engine {
class Sprite;
}

namespace TimeManagement {

// A thing of the level an operative makes, carries or serves; two items are the same item only when they
// are the same scene object. Its type decides how the mode treats it.
class Item : public engine::Component {
public:
    using ItemType = ::TimeManagement::ItemType;

    ItemType type = ItemType::Default;
    std::shared_ptr<engine::Sprite> inventorySprite;
    std::string consumeAnimation;

    void fields(engine::Fields& f) override;

    ItemType Type() const { return type; }
    void SetType(ItemType value) { type = value; }
    const std::string& ConsumeAnimation() const { return consumeAnimation; }
    // Default and every type above it are carried in the tray.
    bool IsReal() const { return static_cast<int>(type) >= 0; }
    // The tray picture: its own, else the sprite of its sprite renderer, else none.
    std::shared_ptr<engine::Sprite> InventorySprite() const;

protected:
    // Location scenes are shared with other modes, which must not show the mode's items.
    void awake() override;
};

}  // namespace TimeManagement
