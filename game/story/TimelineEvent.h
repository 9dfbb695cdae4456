#pragma once

#include "engine/core/component.h"
#include "game/ui/ITutorialBlockingEvent.h"

namespace Root {

// Base of the story timeline's event kinds. So far only its identity, which the event log writes.
class TimelineEvent : public engine::Component, public ITutorialBlockingEvent {};

}  // namespace Root
