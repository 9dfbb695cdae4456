#pragma once

#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/meta/ROOT_AmountResourceCounter.h"

namespace Root {

// The premium currency's counter: it pops as each reward lands, counting one more on its label.
class ROOT_PremiumResourceCounter : public ROOT_AmountResourceCounter {
public:
    static constexpr const char* PopState = "CounterPop";
    static constexpr const char* FlyingState = "currecies_DiamondsCounter";

    ROOT_ResourceId ResourceId() const override { return ROOT_ResourcesIds::Premium; }
    void Animate() override;
    void AnimateFlying() override;
};

}  // namespace Root
