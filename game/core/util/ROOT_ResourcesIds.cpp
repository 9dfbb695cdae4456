#include "game/core/util/ROOT_ResourcesIds.h"

namespace Root {

ROOT_ResourceId ROOT_ResourcesIds::ResourceNameToId(const std::string& resourceName) {
    return resourceName == "premium_currency" ? Premium : None;
}

std::string ROOT_ResourcesIds::ResourceIdToName(ROOT_ResourceId resourceId) {
    return resourceId.Value() == Premium.Value() ? "premium_currency" : "";
}

bool ROOT_ResourcesIds::IsProperResourceId(ROOT_ResourceId id) { return static_cast<std::uint64_t>(id) > All; }

}  // namespace Root
