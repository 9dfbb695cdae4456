#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"

namespace engine {
class Text;
}

namespace Root {
class SummaryStar;
}

namespace TimeManagement {

// The level summary with the mode's reward animations: the critter, the crown of the side objective and
// the diamond, and a coin label of its own counting the landed coins.
class TM_SummaryPopup : public Root::ROOT_SummaryPopup {
public:
    bool _critterFound = false;  // set by the template only
    bool _diamondWon = false;
    int diamondsCountOnLabel = 0;  // the number on coinsLabel
    engine::Ptr<engine::Text> coinsLabel;
    engine::Ptr<Root::SummaryStar> critter;
    engine::Ptr<Root::SummaryStar> diamond;

    void fields(engine::Fields& f) override;

    // One more coin on coinsLabel, in place of the base's counter.
    void IncrementCoinCountOnLabel() override;

    // Called by the animation clips.
    void AnimateCritter();
    void AnimateObjective();
    void AnimateDiamond();
    void CoinStar1() {}
    void CoinStar2() {}
    void CoinStar3() {}
    void CoinCritter() {}
    void CoinDiamond() {}
    // Nothing to wait for: ends at once.
    engine::Routine ShowPremiumResourceAnimation();
};

}  // namespace TimeManagement
