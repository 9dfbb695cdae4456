#include "game/story/timeline/TimelineEventDummy.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventDummy, Root::TimelineEvent)

}  // namespace Root
