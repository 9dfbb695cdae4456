/*
 * Ties a component to its mode by the root namespace of its run-time class.
 */
#include "game/data/modes/MechanicComponent.h"

#include "engine/data/type_registry.h"
#include "engine/base/demangle.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/modes/MechanicsConnector.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, MechanicComponent, engine::Component)

void MechanicComponent::onEnable() { _mechanicKey = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)); }

MechanicsModel* MechanicComponent::Model() const {
    // Works the key out anew instead of reading _mechanicKey, so the result holds before onEnable
    // and ignores SetMechanicKey.
    const MechanicsEnum key = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this));
    MechanicsModel* model = MechanicsConnector::GetMechanicsModel(key);
    // Null comes only from NONE, as GetMechanicsModel creates a missing model.
    if (!model) Root::ROOT_DebugManager::Warn(engine::demangle(typeid(*this).name()) + " belongs to no game mode.");
    return model;
}

}  // namespace Mechanics
