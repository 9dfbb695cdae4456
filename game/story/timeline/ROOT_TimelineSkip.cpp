#include "game/story/timeline/ROOT_Timeline.h"

#include "engine/core/destroy.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/modes/ITimeline.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

void ROOT_Timeline::OnSkipCurrentBlock(TimelineEvent& timelineEvent) {
    if (timelineEvent.ConditionHolds()) {
        timelineEvent.Skip();
    } else {
        timelineEvent.PlayEmpty();
    }
}

void ROOT_Timeline::Skip() {
    if (!_currentBlock->Finished()) {
        SkipCurrentBlock();
    } else if (IsLastBlock(*_currentBlock)) {
        _finished = true;
    }
    MoveToNextBlock();
    if (IsGameplay()) {
        if (Mechanics::ITimeline* mode = ModeTimeline()) mode->OnSkip();
    }
    DestroyAllBubbles();
}

void ROOT_Timeline::SkipCurrentBlock() {
    for (const engine::Ptr<TimelineEvent>& entry : AliveEvents(*_currentBlock)) {
        TimelineEvent* timelineEvent = entry.get();
        if (!timelineEvent || !timelineEvent->Skippable()) continue;
        _lastSkippedStep = _currentStepNumber;
        _currentEventIndex = timelineEvent->SourceRow() + 2;
        OnSkipCurrentBlock(*timelineEvent);
        ManageBrakes();
    }
}

void ROOT_Timeline::SkipRound(int round) {
    if (round > SkipRoundsLimit()) {
        _finished = true;
        return;
    }
    if (round == SkipRoundsLimit()) ForceFinishStuckEvents();
    Skip();
}

void ROOT_Timeline::ForceFinishStuckEvents() {
    for (const engine::Ptr<TimelineEvent>& entry : AliveEvents(*_currentBlock)) {
        TimelineEvent* timelineEvent = entry.get();
        if (!timelineEvent || timelineEvent->Finished()) continue;
        _currentEventIndex = timelineEvent->SourceRow();
        ROOT_DebugManager::TimelineError("Event did not finish when skipped; it is forced to finish.", "",
                                         timelineEvent);
        timelineEvent->ForceFinish();
    }
}

void ROOT_Timeline::MultiSkip(int steps, bool pause) {
    for (int step = 0; step < steps; ++step) Skip();
    _skippedEvents = true;
    if (pause) {
        Pause();
    } else {
        Play(false);
    }
}

void ROOT_Timeline::SkipToBreak(bool startNextTimeline, bool ignoreBreaks) {
    if (IsOutro()) {
        if (Mechanics::ITimeline* mode = ModeTimeline()) mode->SkipToBreak(startNextTimeline, ignoreBreaks);
    }
    const int limit = _breaks.empty() ? _sheetSize : _breaks.front();
    for (int round = 0; !_finished; ++round) {
        if (!ignoreBreaks && _currentEventIndex > limit) {
            _skippedEvents = limit == _sheetSize;
            return;
        }
        SkipRound(round);
    }
    _skippedEvents = limit == _sheetSize;
    if (startNextTimeline) {
        if (ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>()) launcher->OnTransition();
    }
    engine::destroy(*this);
}

void ROOT_Timeline::SkipToEnd() {
    for (int round = 0; !_finished; ++round) SkipRound(round);
    _skippedEvents = true;
}

void ROOT_Timeline::TutorialSkip(int count) {
    _currentEventIndex += count;
    _currentBlock = BlockAtOrAfterRow(_currentEventIndex);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTutorialFinished(true);
}

ROOT_Timeline::Block* ROOT_Timeline::BlockAtOrAfterRow(int row) {
    for (const std::unique_ptr<Block>& block : _blocks) {
        for (const engine::Ptr<TimelineEvent>& entry : block->events) {
            if (entry.get() && entry->SourceRow() >= row) return block.get();
        }
    }
    return &GetLastBlock();
}

}  // namespace Root
