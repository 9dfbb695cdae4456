#pragma once

#include "engine/data/enums.h"
#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

class TM_ProgressPoint;

// Counts the listed progress points that fill up, and shows their average filling as it changes.
class SideObjectiveFillNProgressBars : public SideObjectiveBase {
public:
    enum class ProgressDisplayType { Discrete = 0, Continous };
    ENGINE_ENUM_MEMBER(ProgressDisplayType, {"Discrete", ProgressDisplayType::Discrete},
                       {"Continous", ProgressDisplayType::Continous})

    ProgressDisplayType progressDisplayType = ProgressDisplayType::Discrete;
    bool hideOnFail = true;
    std::vector<std::string> progressBarNames;

    void fields(engine::Fields& f) override;
    std::string Name() const override { return "_fill_n_progress_bars"; }
    void Init() override;
    void Complete(bool succeeded) override;

    void OnProgressPointComplete(TM_ProgressPoint* point);
    void OnProgressPointValueChange(TM_ProgressPoint* point);

    // Mean filling of the collected points; 0 without points.
    float AverageProgress() const;
    const std::vector<engine::Ptr<TM_ProgressPoint>>& ProgressPoints() const { return _progressPoints; }

private:
    void CollectProgressPoints();
    void ReportProgress();

    std::vector<engine::Ptr<TM_ProgressPoint>> _progressPoints;
};

}  // namespace TimeManagement
