/*
 * Exposes one method by name that invokes the calls stored in _action, which are loaded from scene
 * data.
 */
#include "game/ui/controls/EventHandler.h"

#include "engine/core/methods.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, EventHandler, engine::Component)
ENGINE_METHOD(EventHandler, OnTriggerEvent)

void EventHandler::fields(engine::Fields& f) { f("_action", _action); }

void EventHandler::OnTriggerEvent() { _action.invoke(); }

}  // namespace Root
