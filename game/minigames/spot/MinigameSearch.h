#pragma once

#include "game/minigames/spot/MinigameSearchDifferences.h"

namespace Minigames {

// Spot the difference with a random subset of the authored differences in play, no two of them
// overlapping; the others are hidden. The popup's Restart pad is offered.
class MinigameSearch : public MinigameSearchDifferences {
public:
    int shownDifferencesCount = 0;        // differences to put in play; 0: as many as fit
    int differenceRandomizationCount = 0;  // chosen so far

    void fields(engine::Fields& f) override;

    void OnStart() override;

private:
    void ChooseDifferences();
    // Whether the difference's collider box meets that of another difference shown now.
    bool CollidesWithShown(const HiddenDifference& candidate) const;
};

}  // namespace Minigames
