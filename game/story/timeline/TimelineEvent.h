#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"

namespace Root {

class ROOT_Timeline;

// Base of every timeline event kind: one per sheet row, on the timeline's own object. The player starts
// it when its delay in the block has passed; the kind finishes it when its work is done, and the block
// waits for that.
class TimelineEvent : public engine::Component, public ITutorialBlockingEvent {
public:
    using Condition = std::function<bool()>;

    bool Finished() const { return _finished; }
    bool Started() const { return _started; }
    float Delay() const { return _delay; }
    // The row's index in the sheet, 0 for the first data row.
    int SourceRow() const { return _sourceRow; }
    ROOT_Timeline* Timeline() const { return _timeline.get(); }
    const Condition& ConditionToPlay() const { return _conditionToPlay; }
    // Whether the event should really play when its turn comes; an event without a condition plays.
    bool ConditionHolds() const { return !_conditionToPlay || _conditionToPlay(); }

    // The values every kind gets after its own Init.
    void BaseInit(ROOT_Timeline* timeline, Condition conditionToPlay, float delay, int sourceRow);
    // The one way an event starts: started, not finished, announced, then played or, when the
    // preparation failed, not played. A finished event may be started again this way.
    void TryPlaying();
    // Same effect as the base Skip, whatever the kind does on a skip.
    void ForceFinish();

    // The player gives a skipped block's events Skip (or PlayEmpty) only while this holds.
    virtual bool Skippable() const { return !_finished; }
    // A started event's answer becomes the input manager's OperativeTutorialBlocker.
    virtual bool IsTutorialEvent() const { return false; }
    // The row's condition is false: started and finished without any effect.
    virtual void PlayEmpty();
    // The event's block is skipped: started and finished at once.
    virtual void Skip();
    // Every frame and after every frame, started or not, while the timeline is not paused.
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Kinds clean up and then call the base.
    void Finish() override;
    // The last event of a gameplay timeline; a block ending with one is an end-level block.
    virtual bool IsEndLevelEvent() const { return false; }

protected:
    // Finds what the event needs; false makes the start run NotPlay instead of Play.
    virtual bool TryPrepareForPlay() = 0;
    virtual void Play() = 0;
    // A block must not hang on an event that cannot play: the base reports it and finishes. A kind that
    // is finished by something else after a failed preparation overrides it.
    virtual void NotPlay();

    void SetStarted(bool started) { _started = started; }

private:
    bool _finished = false;
    bool _started = false;
    Condition _conditionToPlay;
    float _delay = 0;
    int _sourceRow = 0;
    engine::Ptr<ROOT_Timeline> _timeline;
};

}  // namespace Root
