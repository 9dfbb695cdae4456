#pragma once

#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace TimeManagement {

class Item;
class OrderTargetVariantSwitch;
class TM_Stocker;

// A station whose work puts a new keyed place into a free slot of its variant switch.
class KeySetter : public Mechanics {
public:
    engine::Ptr<OrderTargetVariantSwitch> variantSwitch;

    void fields(engine::Fields& f) override;

private:
    engine::Ptr<Item> _item;  // the key it sets, on the same object
    engine::Ptr<TM_Stocker> _stocker;
};

}  // namespace TimeManagement
