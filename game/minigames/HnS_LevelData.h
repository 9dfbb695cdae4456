#pragma once

#include "game/data/profile/MechanicLevelData.h"

namespace HackNSlash {

// Per-level save data of the hack-and-slash mode; it keeps nothing yet.
class HnS_LevelData : public Mechanics::MechanicLevelData {};

}  // namespace HackNSlash
