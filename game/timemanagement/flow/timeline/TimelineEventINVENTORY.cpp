#include "game/timemanagement/flow/timeline/TimelineEventINVENTORY.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINVENTORY, Root::TimelineEvent)

void TimelineEventINVENTORY::Init(const std::string& actor, int size) {
    _actor = actor;
    _size = size;
}

void TimelineEventINVENTORY::Skip() {}

bool TimelineEventINVENTORY::TryPrepareForPlay() { return false; }

void TimelineEventINVENTORY::Play() {}

}  // namespace TimeManagement
