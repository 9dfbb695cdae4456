#include "game/story/timeline/TimelineEvent.h"

#include <utility>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, TimelineEvent, engine::Component)

void TimelineEvent::BaseInit(ROOT_Timeline* timeline, Condition conditionToPlay, float delay, int sourceRow) {
    _timeline = timeline;
    _conditionToPlay = std::move(conditionToPlay);
    _delay = delay;
    _sourceRow = sourceRow;
}

void TimelineEvent::TryPlaying() {
    _finished = false;
    _started = true;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTimelineEventStarted(this);
    if (TryPrepareForPlay()) {
        Play();
    } else {
        NotPlay();
    }
}

void TimelineEvent::ForceFinish() { TimelineEvent::Skip(); }

void TimelineEvent::PlayEmpty() {
    _started = true;
    Finish();
}

void TimelineEvent::Skip() {
    _started = true;
    Finish();
}

void TimelineEvent::Finish() { _finished = true; }

void TimelineEvent::NotPlay() {
    ROOT_DebugManager::TimelineError("Event could not be prepared, so it finishes without playing.", "", this);
    Finish();
}

}  // namespace Root
