/*
 * Fails the objective on the first waste event. It has no settings of its own, and the item is not
 * looked at, so what was wasted makes no difference.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveDontWasteItems.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveDontWasteItems, TimeManagement::SideObjectiveBase)

void SideObjectiveDontWasteItems::Init() {
    InitHeldUntilBroken();
    OnHub(&TM_EventManager::ItemWasted, &SideObjectiveDontWasteItems::OnItemWasted);
}

void SideObjectiveDontWasteItems::OnItemWasted(Item* /*item*/) {
    Fail();
}

}  // namespace TimeManagement
