#include "game/timemanagement/flow/timeline/TimelineEventSTATE.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventSTATE, Root::TimelineEvent)

void TimelineEventSTATE::Init(const std::string& actor, const std::string& status) {
    _actorNames = {actor};
    _statusSufix = status;
}

void TimelineEventSTATE::Skip() {}

bool TimelineEventSTATE::TryPrepareForPlay() { return true; }

void TimelineEventSTATE::Play() {}

}  // namespace TimeManagement
