#pragma once

#include "engine/data/enums.h"

namespace Merge {

// The kinds of merge objective, as level rows name them (by name, any case, or by number).
enum class MRG_ObjectiveTypeEnum {
    NONE = 0,
    CREATE = 1,
    MERGE = 2,
    MERGE_5 = 3,
    UNLOCK = 4,
    DESTROY_ROCK = 5,
    OPEN_CRATE = 6,
    HARVEST = 7,
    CATCH_FLYING_OBJECTS = 8,
    COLLECT = 9,
};

ENGINE_ENUM(MRG_ObjectiveTypeEnum, {"NONE", MRG_ObjectiveTypeEnum::NONE}, {"CREATE", MRG_ObjectiveTypeEnum::CREATE},
            {"MERGE", MRG_ObjectiveTypeEnum::MERGE}, {"MERGE_5", MRG_ObjectiveTypeEnum::MERGE_5},
            {"UNLOCK", MRG_ObjectiveTypeEnum::UNLOCK}, {"DESTROY_ROCK", MRG_ObjectiveTypeEnum::DESTROY_ROCK},
            {"OPEN_CRATE", MRG_ObjectiveTypeEnum::OPEN_CRATE}, {"HARVEST", MRG_ObjectiveTypeEnum::HARVEST},
            {"CATCH_FLYING_OBJECTS", MRG_ObjectiveTypeEnum::CATCH_FLYING_OBJECTS},
            {"COLLECT", MRG_ObjectiveTypeEnum::COLLECT})

}  // namespace Merge
