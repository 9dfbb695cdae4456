#pragma once

#include "game/data/profile/MechanicLevelData.h"

namespace MysteryLocation {

// Per-level save data of the mystery-location mode; it keeps nothing yet.
class ML_LevelData : public Mechanics::MechanicLevelData {};

}  // namespace MysteryLocation
