#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Merge {

class MRG_EnergyOrbNodeData;
class MRG_NodeData;

// Keeps the energy orbs in flight and shares a merge's healing energy out among the locked pieces
// nearest the merge. One per merge scene, found through MRG_Managers.
class MRG_EnergyManager : public engine::Component {
public:
    // A locked piece and the energy it gets.
    struct ItemToUnlock {
        Merge::MRG_NodeData* MRG_NodeData = nullptr;
        int Amount = 0;
    };

    // Forgets every orb in flight; run when the merge managers are loaded.
    void Init();

    void AddEnergyOrbInAction(MRG_EnergyOrbNodeData* orb);
    void RemoveEnergyOrbInAction(MRG_EnergyOrbNodeData* orb);
    // The orbs now flying, in the order they took off.
    const std::vector<MRG_EnergyOrbNodeData*>& EnergyOrbInAction() const { return _energyOrbInAction; }

    // An orb is flying to the node with at least the node's lock level: the node no longer counts as
    // locked for the nearest-locked search.
    bool IsItemLockedByEnergyOrb(const MRG_NodeData* node) const;

    // The nearest locked pieces to node's cell that amount frees in turn: each gets its lock level, the
    // last what is left of amount.
    std::vector<ItemToUnlock> FindItemsToUnlock(int amount, const MRG_NodeData* node) const;
    // Pays every record in order.
    void ReleaseEnergy(const std::vector<ItemToUnlock>& items);
    void ReleaseEnergy(const ItemToUnlock& item);
    // The piece absorbs the amount and its lock pulses.
    void Unlock(const ItemToUnlock& item);

private:
    std::vector<MRG_EnergyOrbNodeData*> _energyOrbInAction;
};

}  // namespace Merge
