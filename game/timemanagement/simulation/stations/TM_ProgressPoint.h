#pragma once

#include <vector>

#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace TimeManagement {

// A scene task the operative fills by working at it; hidden until a side objective shows it.
class TM_ProgressPoint : public OperativeTarget {
public:
    float progress = 0;          // filled part, 0..1
    float progressSpeed = 0.1f;  // filled part per second of work
    engine::Ptr<OperativeTarget> interruptTarget;
    std::vector<float> interruptProgressValues;

    float ProgressSpeed() const { return progressSpeed; }

    // Level preparation: an empty bar, the point hidden.
    void Init();
    // Back to an empty bar; the interruptions already passed stay passed.
    void Reset();
    void Show(bool show);

    void fields(engine::Fields& f) override;

private:
    int _currentInterruptProgressIndex = 0;
    int _currentStageIndex = 0;
};

}  // namespace TimeManagement
