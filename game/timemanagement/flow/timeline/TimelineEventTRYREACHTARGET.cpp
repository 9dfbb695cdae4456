#include "game/timemanagement/flow/timeline/TimelineEventTRYREACHTARGET.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventTRYREACHTARGET, Root::TimelineEvent)

void TimelineEventTRYREACHTARGET::Init(const std::vector<std::string>&, const std::string&,
                                       const std::vector<std::string>&) {}
void TimelineEventTRYREACHTARGET::Skip() { TimelineEvent::Skip(); }
bool TimelineEventTRYREACHTARGET::TryPrepareForPlay() { return false; }
void TimelineEventTRYREACHTARGET::Play() { Finish(); }
void TimelineEventTRYREACHTARGET::NotPlay() { Finish(); }

}  // namespace TimeManagement
