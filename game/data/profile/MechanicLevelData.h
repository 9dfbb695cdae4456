#pragma once

#include "engine/data/reflected.h"

namespace Mechanics {

// Base of every game mode's per-level save data; a mode's subclass declares the members kept in the slot.
// Saved polymorphically, so each subclass is registered and written with its "$type".
class MechanicLevelData : public engine::Reflected {
protected:
    MechanicLevelData() = default;
};

}  // namespace Mechanics
