#pragma once

#include <string>

#include "game/merge/flow/level/MRG_ObjectiveTypeEnum.h"

namespace engine {
class GameObject;
}

namespace Merge {

class MRG_Objective;

// Turns a level row's objective cells into objective components.
class MRG_ObjectiveFactory {
public:
    static constexpr char CHAR_TO_SPLIT = '*';
    static constexpr const char* ANY_ITEM = "Any";

    // A component of the named kind on the object, with its parameters; none for a name that is no kind.
    static MRG_Objective* CreateObjective(engine::GameObject& owner, const std::string& name,
                                          const std::string& parameters);
    // The kind by name (any case) or number; NONE, with an error, for anything else.
    static MRG_ObjectiveTypeEnum GetObjectiveTypeEnum(const std::string& type);
    // "3*flower": goal 3, item flower; "flower": goal 1; a count that is no integer counts 1; "Any" in
    // any case stands for every piece.
    static void SetObjectiveParameters(const std::string& parameters, MRG_Objective* objective);
};

}  // namespace Merge
