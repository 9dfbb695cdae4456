#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace TimeManagement {

class Item;
class OrderTargetSlot;

// Creates a keyed place from the template its key chooses, in a free slot.
class OrderTargetVariantSwitch : public engine::Component {
public:
    std::vector<engine::Ptr<Item>> keys;
    // One template per key, same index.
    std::vector<engine::Ptr<engine::GameObject>> orderTargetTemplates;
    std::vector<engine::Ptr<OrderTargetSlot>> orderTargetSlots;

    // The first enabled slot, or none.
    OrderTargetSlot* GetSlot() const;
    // Creates the place for key in slot.
    void SetKey(engine::Vector3 setterPosition, Item* key, OrderTargetSlot* slot);

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
