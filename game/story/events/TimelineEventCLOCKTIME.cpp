/*
 * Registers the clock mark under TimelineEventDummy and adds no behaviour.
 */
#include "game/story/events/TimelineEventCLOCKTIME.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventCLOCKTIME, Root::TimelineEventDummy)

}  // namespace Root
