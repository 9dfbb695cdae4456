#include "game/timemanagement/flow/timeline/TimelineEventCLICKABLEACTOR.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventCLICKABLEACTOR, Root::TimelineEvent)

void TimelineEventCLICKABLEACTOR::Init(const std::string&, const std::string&, bool) {}
void TimelineEventCLICKABLEACTOR::Skip() { TimelineEvent::Skip(); }
bool TimelineEventCLICKABLEACTOR::TryPrepareForPlay() { return false; }
void TimelineEventCLICKABLEACTOR::Play() { Finish(); }
void TimelineEventCLICKABLEACTOR::NotPlay() { Finish(); }

}  // namespace TimeManagement
