#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// A short pulse on whatever the player's worker was just sent to.
class TM_VFXManager : public engine::Component {
public:
    // Hooks the pulse to the hub's OperativeTargetAdded.
    void Init();
    // The target as a whole when it forces a pulse, else its active items that are no cookers.
    void OnAddOperativeTarget(OperativeTarget* ot, TM_Operative* op);

protected:
    void start() override { Init(); }
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace TimeManagement
