#include "game/timemanagement/flow/timeline/TimelineEventCRITTER.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventCRITTER, Root::TimelineEvent)

void TimelineEventCRITTER::Init(const std::vector<std::string>& names, const std::deque<std::string>& /*args*/) {
    _critterName = names;
}

void TimelineEventCRITTER::Skip() {}

void TimelineEventCRITTER::Play() {}

}  // namespace TimeManagement
