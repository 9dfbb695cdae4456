/*
 * Sets a component's mode key when it is enabled, looked up from its run-time class.
 */
#include "game/data/MechanicComponent.h"

#include "engine/data/type_registry.h"
#include "game/data/MechanicsConnector.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, MechanicComponent, engine::Component)

void MechanicComponent::onEnable() { _mechanicKey = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)); }

}  // namespace Mechanics
