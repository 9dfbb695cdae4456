#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/merge/board/grid/MRG_EnergyOrbWatch.h"

namespace Merge {

class MRG_EnergyOrbNodeData;
class MRG_NodeData;

// Keeps the energy orbs in flight (alive too: their cells are emptied while they fly) and shares a
// merge's healing energy out among the locked pieces nearest the merge. One per merge scene, found
// through MRG_Managers.
class MRG_EnergyManager : public engine::Component, public MRG_EnergyOrbWatch {
public:
    // A locked piece and the energy it gets.
    struct ItemToUnlock {
        Merge::MRG_NodeData* MRG_NodeData = nullptr;
        int Amount = 0;
    };

    // Forgets every orb in flight; run when the merge managers are loaded.
    void Init();

    void AddEnergyOrbInAction(std::shared_ptr<MRG_EnergyOrbNodeData> orb);
    void RemoveEnergyOrbInAction(const MRG_EnergyOrbNodeData* orb);
    // The orbs now flying, in the order they took off.
    std::vector<MRG_EnergyOrbNodeData*> EnergyOrbInAction() const;

    // An orb is flying to the node with at least the node's lock level, or the share-out being built
    // already pays it: the node no longer counts as locked for the nearest-locked search.
    bool IsItemLockedByEnergyOrb(const MRG_NodeData& node) const override;

    // The nearest locked pieces to node's cell that amount frees in turn: each gets its lock level, the
    // last what is left of amount.
    std::vector<ItemToUnlock> FindItemsToUnlock(int amount, const MRG_NodeData& node);
    // Pays every record in order.
    void ReleaseEnergy(const std::vector<ItemToUnlock>& items);
    void ReleaseEnergy(const ItemToUnlock& item);
    // The piece absorbs the amount and its lock pulses.
    void Unlock(const ItemToUnlock& item);

private:
    std::vector<std::shared_ptr<MRG_EnergyOrbNodeData>> _energyOrbInAction;
    // The pieces of the share-out FindItemsToUnlock is building.
    std::vector<const MRG_NodeData*> _beingPaid;
};

}  // namespace Merge
