#include "game/story/timeline/TimelineEventENDLEVEL.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IDayEndPopupOpener.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventENDLEVEL, Root::TimelineEventDummy)

void TimelineEventENDLEVEL::Play() {
    TimelineEventDummy::Play();
    if (IDayEndPopupOpener* menu = Managers::Lookup<IDayEndPopupOpener>()) menu->OpenDayEndPopup();
}

}  // namespace Root
