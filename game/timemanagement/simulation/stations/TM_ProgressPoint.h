#pragma once

#include <vector>

#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace engine {
class Slider;
}

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

// A scene task the operative fills by working at it; hidden until a side objective shows it. The bar
// can stop the work at set values and move a stage object on as it fills; a full bar is reported.
class TM_ProgressPoint : public OperativeTarget {
public:
    float progress = 0;          // filled part, 0..1
    float progressSpeed = 0.1f;  // filled part per second of work
    engine::Ptr<engine::Slider> progressBar;
    // Where the operative goes at each interruption; none: it idles.
    engine::Ptr<OperativeTarget> interruptTarget;
    // Progress values at which the work stops, in rising order.
    std::vector<float> interruptProgressValues;

    float ProgressSpeed() const { return progressSpeed; }
    engine::Slider* ProgressBar() const { return progressBar.get(); }
    bool IsFull() const { return progress >= 1; }
    int CurrentStageIndex() const { return _currentStageIndex; }

    // Level preparation: an empty bar, the point hidden, its actor and stage object set up.
    void Init();
    // Back to an empty bar; the interruptions already passed stay passed.
    void Reset();
    // Shows or hides the point; shown, it calls for attention with a bubble a moment later.
    void Show(bool show);

    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    engine::Routine Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                engine::Ptr<Mechanics> mechanics) override;

    void ActivateHelpers();
    void PlayHelpersPostInteractionAnimation();
    void OnFullProgress();

    void fields(engine::Fields& f) override;

protected:
    void awake() override;

private:
    engine::Routine ShowBubble();
    void SetBar(float value);
    void ShowBar(bool show);
    void HideBubble();
    // One frame of work: the bar fills, stages move on, an interruption may stop the work.
    void Fill(TM_Operative& worker, float frameTime, bool& interrupted);
    void StageStep();
    float StageInterval() const;

    int _currentInterruptProgressIndex = 0;
    int _currentStageIndex = 0;
    float _nextStageThreshold = 0;
    engine::Ptr<Root::ROOT_Actor> _actor;
    engine::Ptr<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::Ptr<Root::Bubble> _bubble;
};

}  // namespace TimeManagement
