#pragma once

#include <cstdint>

namespace engine {
class GameObject;
}

namespace engine::detail {

// World-wide change counters: a search or a hit test may keep its last answer while the counters it reads
// are unchanged. They only grow.
struct Revisions {
    // Objects placed in or taken out of the hierarchy, reordered, activated or destroyed; components added,
    // enabled, disabled or destroyed.
    std::uint64_t structure = 0;
    // Any transform's placement or, for a rect transform, its rectangle.
    std::uint64_t placement = 0;
};

inline Revisions revisions;

// Marks the object's subtree, and every subtree that holds it, changed; null (a component on no object yet)
// marks nothing.
void markSubtreeChange(GameObject* at);

// Each counts one change at that object, in the world and in every subtree that holds the object.
inline void noteStructureChange(GameObject* at) {
    ++revisions.structure;
    markSubtreeChange(at);
}
inline void notePlacementChange(GameObject* at) {
    ++revisions.placement;
    markSubtreeChange(at);
}

// What the object's subtree (it and everything below it) holds, as a number that stays while nothing in it
// changes: no structure change there, no placement change of any of its transforms. A change above it (a
// parent that moves) does not count.
std::uint64_t subtreeRevision(const GameObject& object);

}  // namespace engine::detail
