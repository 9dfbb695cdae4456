/*
 * Extends Set and Check to lists of ids: setting adds to the ids already held, checking asks for
 * all of them.
 */
#include "game/data/economy/ROOT_ResourcesIdsBitMap.h"

#include <algorithm>

namespace Root {

void ROOT_ResourcesIdsBitMap::Set(std::span<const ROOT_ResourceId> ids) {
    for (ROOT_ResourceId id : ids) Set(id);
}

bool ROOT_ResourcesIdsBitMap::Check(std::span<const ROOT_ResourceId> ids) const {
    // all_of alone would answer true for an empty list.
    if (ids.empty()) return false;
    return std::all_of(ids.begin(), ids.end(), [this](ROOT_ResourceId id) { return Check(id); });
}

}  // namespace Root
