#pragma once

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

}  // namespace Mechanics
