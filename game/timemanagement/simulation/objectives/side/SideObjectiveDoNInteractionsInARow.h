#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts every step of an interaction series of one type once the series is long enough.
class SideObjectiveDoNInteractionsInARow : public SideObjectiveBase {
public:
    OperativeInteractionType interactionType = OperativeInteractionType::Default;
    int minimumSeriesLength = 0;

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnInteractionSeries(OperativeInteractionType type, int seriesCount);
};

}  // namespace TimeManagement
