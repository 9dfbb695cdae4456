/*
 * Scores progress points as they complete and reports the average filling of the collected ones.
 * Init gathers the points by name and shows them before it subscribes, so the handlers find the
 * list ready. Both completion and value changes end in ReportProgress, and a failed objective can
 * hide its points again.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveFillNProgressBars.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveFillNProgressBars, TimeManagement::SideObjectiveBase)

void SideObjectiveFillNProgressBars::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("progressDisplayType", progressDisplayType)("hideOnFail", hideOnFail)("progressBarNames", progressBarNames);
}

void SideObjectiveFillNProgressBars::Init() {
    OpenObjective();
    CollectProgressPoints();
    OnHub(&TM_EventManager::ProgressPointComplete, &SideObjectiveFillNProgressBars::OnProgressPointComplete);
    OnHub(&TM_EventManager::ProgressPointValueChange, &SideObjectiveFillNProgressBars::OnProgressPointValueChange);
}

void SideObjectiveFillNProgressBars::CollectProgressPoints() {
    // Emptied first, so a repeated Init does not collect points twice; without level facts the
    // list stays empty and the average is 0.
    _progressPoints.clear();
    const TM_LevelFacts* levelManager = TM_Managers::LevelFacts();
    if (!levelManager) return;
    for (const engine::Ptr<TM_ProgressPoint>& point : levelManager->ProgressPoints) {
        if (!point || !Listed(progressBarNames, point->name())) continue;
        point->Show(true);
        _progressPoints.push_back(point);
    }
}

void SideObjectiveFillNProgressBars::OnProgressPointComplete(TM_ProgressPoint* point) {
    if (!point) return;
    ScoreAndCheck();
    ReportProgress();
}

void SideObjectiveFillNProgressBars::OnProgressPointValueChange(TM_ProgressPoint* /*point*/) { ReportProgress(); }

float SideObjectiveFillNProgressBars::AverageProgress() const {
    float sum = 0;
    int points = 0;
    for (const engine::Ptr<TM_ProgressPoint>& point : _progressPoints) {
        // Null entries are left out of the divisor too: fillings of 0.5 and 1.0 beside a null give
        // 0.75, not 0.5.
        if (!point) continue;
        sum += point->progress;
        ++points;
    }
    return points == 0 ? 0 : sum / static_cast<float>(points);
}

void SideObjectiveFillNProgressBars::ReportProgress() {
    const float average = AverageProgress();
    // Only the continuous type moves the panel bar; the bus event below goes out for both types.
    if (progressDisplayType == ProgressDisplayType::Continous) ShowOnPanelBar(average);
    if (Root::ROOT_EventManager* bus = Root::Managers::EventManager()) {
        // The average is sent as whole hundredths, cut and not rounded: 0.758 becomes 75 out of
        // 100.
        bus->OnSideObjectiveProgress(this, static_cast<int>(average * 100), 100);
    }
}

void SideObjectiveFillNProgressBars::Complete(bool succeeded) {
    // A later call must not get through, or a failure reported after a success would hide the
    // points.
    if (complete) return;
    ROOT_Objective::Complete(succeeded);
    if (succeeded || !hideOnFail) return;
    for (const engine::Ptr<TM_ProgressPoint>& point : _progressPoints) {
        if (point) point->Show(false);
    }
}

}  // namespace TimeManagement
