#pragma once

#include "game/data/modes/MechanicComponent.h"

namespace Mechanics {

// Links a location scene to its mode's level manager: an object named "<location number>_<name>" connects
// when enabled while the level being played is in that location.
class BaseLocationConnector : public MechanicComponent {
protected:
    // A subclass that overrides it calls it first.
    void onEnable() override;
};

}  // namespace Mechanics
