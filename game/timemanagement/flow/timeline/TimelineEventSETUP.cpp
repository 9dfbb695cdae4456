/*
 * Playing and skipping share one path: Play calls Skip, which runs the stored callback, if there
 * is one, before the base class handles the skip.
 */
#include "game/timemanagement/flow/timeline/TimelineEventSETUP.h"

#include <utility>

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TimelineEventSETUP, Root::TimelineEvent)

void TimelineEventSETUP::Init(Callback setupCallback) { _setupCallback = std::move(setupCallback); }

void TimelineEventSETUP::Skip() {
    if (_setupCallback) _setupCallback();
    TimelineEvent::Skip();
}

void TimelineEventSETUP::Play() { Skip(); }

}  // namespace TimeManagement
