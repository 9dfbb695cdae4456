#include "game/timemanagement/flow/timeline/TimelineEventINITSC.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventINITSC, Root::TimelineEvent)

void TimelineEventINITSC::Init(const std::vector<std::string>&, const std::string&) {}
void TimelineEventINITSC::Skip() { TimelineEvent::Skip(); }
bool TimelineEventINITSC::TryPrepareForPlay() { return false; }
void TimelineEventINITSC::Play() { Finish(); }
void TimelineEventINITSC::NotPlay() { Finish(); }

}  // namespace TimeManagement
