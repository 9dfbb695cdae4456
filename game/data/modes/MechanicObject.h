#pragma once

#include <optional>
#include <typeinfo>

#include "game/data/modes/MechanicsEnum.h"

namespace Mechanics {

// Base of a mode's plain objects (player controller, player profile) and the mode part of framework
// classes: the mode key of a class, from the root namespace of that class.
class MechanicObject {
public:
    // The key of the run-time class. A constructor only sees the class being built, so the key is taken
    // on first read; a base that needs it while constructing passes its class to the other constructor.
    MechanicObject() = default;
    // The key of the given class.
    explicit MechanicObject(const std::type_info& mechanicClass);
    virtual ~MechanicObject() = default;

    MechanicsEnum MechanicKey() const;

private:
    mutable std::optional<MechanicsEnum> _mechanicKey;
};

}  // namespace Mechanics
