#pragma once

#include <vector>

#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"

namespace TimeManagement {

// An occupiable place with an inside spot where the customer consumes out of sight (fitting rooms, hotel rooms, funerals).
class TM_OrderTargetChangingRoom : public TM_OrderTargetOccupiable {
public:
    TM_OrderTargetChangingRoom() { type = OrderTargetType::ChangingRoom; }

    // Where the customer consumes, and where its followers do.
    engine::Ptr<Root::ROOT_PathTarget> insideTarget;
    std::vector<engine::Ptr<Root::ROOT_PathTarget>> followersInsideTargets;

    // The customer walks inside and consumes there.
    engine::Routine Consume(engine::Ptr<TM_Customer> customer) override;

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
