#include "game/timemanagement/flow/timeline/TimelineEventSIMPLESERVICE.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventSIMPLESERVICE, TimeManagement::TimelineEventORDER)

void TimelineEventSIMPLESERVICE::Play() {}

}  // namespace TimeManagement
