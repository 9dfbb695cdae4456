/*
 * Turns a press on the object into a single find: start subscribes to the click callback, and
 * OnFindObject hides the object and tells the event manager.
 */
#include "game/timemanagement/simulation/HiddenObject.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Root {

ENGINE_REGISTER(Root, HiddenObject, engine::Component)

void HiddenObject::start() {
    clickCallback = getComponent<ROOT_ClickCallback>();
    if (!clickCallback) return;
    engine::Ptr<HiddenObject> self(this);
    clickCallback->AddAction(ActionButtonEventType::ButtonDown, [self] {
        if (self) self->OnFindObject();
    });
}

void HiddenObject::OnFindObject() {
    // A press dispatched to a hidden object would count the find twice.
    if (!gameObject().activeInHierarchy()) return;
    // Hiding comes before the event, so a press arriving while listeners run stops at the check
    // above.
    gameObject().setActive(false);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnHiddenObjectFound(this);
}

}  // namespace Root
