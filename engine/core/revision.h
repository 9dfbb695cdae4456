#pragma once

#include <cstdint>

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

inline void noteStructureChange() { ++revisions.structure; }
inline void notePlacementChange() { ++revisions.placement; }

}  // namespace engine::detail
