#include "game/timemanagement/flow/timeline/TimelineEventINITAO.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITAO, Root::TimelineEvent)

void TimelineEventINITAO::Init(const std::string&, const std::string&) {}
void TimelineEventINITAO::Skip() { TimelineEvent::Skip(); }
bool TimelineEventINITAO::TryPrepareForPlay() { return false; }
void TimelineEventINITAO::Play() { Finish(); }
void TimelineEventINITAO::NotPlay() { Finish(); }

}  // namespace TimeManagement
