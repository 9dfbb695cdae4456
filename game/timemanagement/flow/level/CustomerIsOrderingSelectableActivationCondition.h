#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/navigation/SelectableStation.h"

namespace TimeManagement {

class TM_OrderTarget;

// Lets a controller select an order target only while its customer is ordering.
class CustomerIsOrderingSelectableActivationCondition : public engine::Component,
                                                        public Root::ISelectableActivationCondition {
public:
    bool ConditionIsMet() const override;

protected:
    // Takes the order target on its own object.
    void start() override;

private:
    engine::Ptr<TM_OrderTarget> _orderTarget;
};

}  // namespace TimeManagement
