#pragma once

#include "engine/data/enums.h"

namespace Mechanics {

// The game modes; the values are stored and compared as integers.
enum class MechanicsEnum {
    NONE = 0,
    EXAMPLE = 1,
    MYSTERY_LOCATION = 2,
    TIME_MANAGEMENT = 3,
    HACK_N_SLASH = 4,
    MATCH_3 = 5,
    MERGE = 6,
};

ENGINE_ENUM(MechanicsEnum, {"NONE", MechanicsEnum::NONE}, {"EXAMPLE", MechanicsEnum::EXAMPLE},
            {"MYSTERY_LOCATION", MechanicsEnum::MYSTERY_LOCATION}, {"TIME_MANAGEMENT", MechanicsEnum::TIME_MANAGEMENT},
            {"HACK_N_SLASH", MechanicsEnum::HACK_N_SLASH}, {"MATCH_3", MechanicsEnum::MATCH_3},
            {"MERGE", MechanicsEnum::MERGE})

}  // namespace Mechanics
