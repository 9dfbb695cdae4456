/*
 * Resolves an object's mode key through MechanicsConnector and caches it.
 */
#include "game/data/modes/MechanicObject.h"

#include "game/data/modes/MechanicsConnector.h"

namespace Mechanics {

MechanicObject::MechanicObject(const std::type_info& mechanicClass)
    : _mechanicKey(MechanicsConnector::GetMechanicTypeFromClass(mechanicClass)) {}

MechanicsEnum MechanicObject::MechanicKey() const {
    // NONE is cached too, so a class outside every mode is looked up once.
    if (!_mechanicKey) _mechanicKey = MechanicsConnector::GetMechanicTypeFromClass(typeid(*this));
    return *_mechanicKey;
}

}  // namespace Mechanics
