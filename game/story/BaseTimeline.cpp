/*
 * Registers the timeline as an abstract component type and, on clearing, destroys the timeline
 * events on its own object, whatever the flag says.
 */
#include "game/story/BaseTimeline.h"

#include "engine/core/destroy.h"
#include "engine/data/type_registry.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseTimeline, Mechanics::MechanicComponent)

void BaseTimeline::OnClear(bool /*cleanNow*/) {
    for (Root::TimelineEvent* timelineEvent : getComponents<Root::TimelineEvent>()) engine::destroy(*timelineEvent);
}

}  // namespace Mechanics
