#include "game/timemanagement/flow/timeline/TimelineEventINITPC.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITPC, Root::TimelineEvent)

void TimelineEventINITPC::Init(const std::string&) {}
void TimelineEventINITPC::Skip() { TimelineEvent::Skip(); }
bool TimelineEventINITPC::TryPrepareForPlay() { return false; }
void TimelineEventINITPC::Play() { Finish(); }
void TimelineEventINITPC::NotPlay() { Finish(); }

}  // namespace TimeManagement
