#include "game/story/timeline/TimelineEventENDLEVEL.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventENDLEVEL, Root::TimelineEventDummy)

}  // namespace Root
