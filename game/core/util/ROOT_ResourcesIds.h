#pragma once

#include <string>

#include "game/core/util/ROOT_ResourceId.h"

namespace Root {

// The resource ids known to the code and their names.
class ROOT_ResourcesIds {
public:
    static constexpr ROOT_ResourceId None{0};
    static constexpr ROOT_ResourceId All{1};
    static constexpr ROOT_ResourceId Premium{2};

    // "premium_currency" gives Premium; every other name None.
    static ROOT_ResourceId ResourceNameToId(const std::string& resourceName);
    // "premium_currency" for Premium; empty for every other id.
    static std::string ResourceIdToName(ROOT_ResourceId resourceId);
    // Neither None nor All.
    static bool IsProperResourceId(ROOT_ResourceId id);
};

}  // namespace Root
