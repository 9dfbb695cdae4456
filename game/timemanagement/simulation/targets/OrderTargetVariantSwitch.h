#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace TimeManagement {

class Item;
class OrderTargetSlot;
class TM_OrderTarget;

// Creates a keyed place from the template its key chooses, in a free slot. The order target on the same
// object lends the created places its cleaning items and is where customers wait for a place.
class OrderTargetVariantSwitch : public engine::Component {
public:
    std::vector<engine::Ptr<Item>> keys;
    // One template per key, same index.
    std::vector<engine::Ptr<engine::GameObject>> orderTargetTemplates;
    std::vector<engine::Ptr<OrderTargetSlot>> orderTargetSlots;

    // The first enabled slot, or none.
    OrderTargetSlot* GetSlot() const;
    // Creates the place for key in slot (nothing for a key not in keys); the created place, or none.
    TM_OrderTarget* SetKey(engine::Vector3 setterPosition, Item* key, OrderTargetSlot* slot);

    void fields(engine::Fields& f) override;

private:
    TM_OrderTarget* CreatePlace(int index, OrderTargetSlot& slot);
    void GiveServicePoint(TM_OrderTarget& place, const OrderTargetSlot& slot) const;
    void GiveCleaningItems(TM_OrderTarget& place) const;
    // The slot's animator shows the arrival, else the key flies in; either ends by showing the place.
    void ShowArrival(engine::Vector3 setterPosition, Item& key, OrderTargetSlot& slot, TM_OrderTarget& place);
};

}  // namespace TimeManagement
