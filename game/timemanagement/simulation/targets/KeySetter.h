#pragma once

#include "game/timemanagement/simulation/stations/Mechanics.h"

namespace TimeManagement {

class Item;
class OrderTargetVariantSwitch;
class TM_Stocker;

// A station whose work puts a new keyed place into a free slot of its variant switch, taking the key
// from the stocker on the same object when there is one.
class KeySetter : public Mechanics {
public:
    engine::Ptr<OrderTargetVariantSwitch> variantSwitch;

    // The switch has a free slot; an empty stocker does not change the answer.
    bool PredictSuccess() override;
    OperativeInteractionType GetSuccessInteractionType() override;
    void OnActionEnd(TM_Operative* operative) override;

    Item* KeyItem() const { return _item.get(); }

    void fields(engine::Fields& f) override;

protected:
    void start() override;

private:
    // The switch makes a place for this setter's key; any other key would be taken for nothing.
    bool SwitchKnowsKey() const;

    engine::Ptr<Item> _item;  // the key it sets, on the same object
    engine::Ptr<TM_Stocker> _stocker;
};

}  // namespace TimeManagement
