#pragma once

namespace Merge {

class MRG_NodeData;

// Whether an energy orb already on its way will unlock a locked piece, so that no other energy is sent
// to it. The energy manager implements it; the board finds it with Root::Managers::Lookup.
class MRG_EnergyOrbWatch {
public:
    virtual ~MRG_EnergyOrbWatch() = default;
    // An orb flies to the node with an amount of at least its lock level.
    virtual bool IsItemLockedByEnergyOrb(const MRG_NodeData& node) const = 0;
};

}  // namespace Merge
