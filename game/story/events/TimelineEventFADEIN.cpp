#include "game/story/events/TimelineEventFADEIN.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/levels/ROOT_LevelLauncher.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventFADEIN, Root::SheetFade)

namespace {

// The launcher skips the whole of this event's timeline: an intro, gameplay or outro whose skip is set.
bool WholeTimelineSkipped(const ROOT_Timeline* timeline) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher) return false;
    if (launcher->SkippingTimeline()) return true;
    if (!timeline) return false;
    return (timeline->IsIntro() && launcher->SkipIntro()) || (timeline->IsGameplay() && launcher->SkipGameplay()) ||
           (timeline->IsOutro() && launcher->SkipOutro());
}

}  // namespace

// A timeline skipped whole keeps the curtain down for what comes after it.
void TimelineEventFADEIN::Skip() {
    if (!WholeTimelineSkipped(Timeline())) FadeAtOnce();
    TimelineEvent::Skip();
}

}  // namespace Root
