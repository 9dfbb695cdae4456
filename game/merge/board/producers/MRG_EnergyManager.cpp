/*
 * Owns the orbs in flight and splits an amount of energy among nearby locked pieces.
 * FindItemsToUnlock only plans the payments, and ReleaseEnergy then carries them out through
 * Unlock. Planning leans on the board's nearest-locked search, which passes over nodes that
 * IsItemLockedByEnergyOrb reports as covered, so the list of orbs and the list of planned pieces
 * both steer that search.
 */
#include "game/merge/board/producers/MRG_EnergyManager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/util/Extensions.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/grid/MRG_BoardManager.h"
#include "game/merge/board/pieces/MRG_ClickableNode.h"
#include "game/merge/board/pieces/MRG_NodeData.h"
#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_EnergyManager, engine::Component)

MRG_EnergyManager* MRG_Managers::EnergyManager() { return Find<MRG_EnergyManager>(); }

void MRG_EnergyManager::Init() { _energyOrbInAction.clear(); }

void MRG_EnergyManager::AddEnergyOrbInAction(std::shared_ptr<MRG_EnergyOrbNodeData> orb) {
    if (orb) _energyOrbInAction.push_back(std::move(orb));
}

void MRG_EnergyManager::RemoveEnergyOrbInAction(const MRG_EnergyOrbNodeData* orb) {
    // Matches by address and drops every entry for the orb. This may release its last owner, so a
    // caller that still needs the orb must hold its own handle.
    std::erase_if(_energyOrbInAction, [orb](const std::shared_ptr<MRG_EnergyOrbNodeData>& listed) { return listed.get() == orb; });
}

std::vector<MRG_EnergyOrbNodeData*> MRG_EnergyManager::EnergyOrbInAction() const {
    std::vector<MRG_EnergyOrbNodeData*> orbs;
    orbs.reserve(_energyOrbInAction.size());
    for (const std::shared_ptr<MRG_EnergyOrbNodeData>& orb : _energyOrbInAction) orbs.push_back(orb.get());
    return orbs;
}

bool MRG_EnergyManager::IsItemLockedByEnergyOrb(const MRG_NodeData& node) const {
    if (std::ranges::find(_beingPaid, &node) != _beingPaid.end()) return true;
    // The link alone is not enough: the orb must still be alive, be listed as flying and carry
    // enough. An orb with 3 energy does not cover a piece of lock level 5, so another orb may be
    // sent there too.
    const std::shared_ptr<MRG_EnergyOrbNodeData> orb = node.EnergyOrbFlyingToThisItem.lock();
    if (!orb) return false;
    const bool inFlight = std::ranges::any_of(
        _energyOrbInAction, [&orb](const std::shared_ptr<MRG_EnergyOrbNodeData>& listed) { return listed == orb; });
    return inFlight && orb->Energy() >= node.LockLevel();
}

// With amount 10 and lock levels 4, 3 and 5 by distance, the records are 4, 3 and 3: the first two
// leave 6 and then 3, and the last piece takes that remainder. An amount of zero or less, or no
// board, gives an empty list.
std::vector<MRG_EnergyManager::ItemToUnlock> MRG_EnergyManager::FindItemsToUnlock(int amount, const MRG_NodeData& node) {
    std::vector<ItemToUnlock> items;
    const MRG_BoardManager* board = MRG_Managers::BoardManager();
    const MRG_ClickableNode* view = node.ClickableNode();
    if (!board || amount <= 0) return items;
    const engine::Vector2Int from = view ? view->Index() : node.Index;
    // The board's nearest-locked search leaves out what this share-out already pays.
    _beingPaid.clear();
    while (amount > 0) {
        bool found = false;
        const engine::Vector2Int point = board->FindNearestLockedNodeByIndex(from, found);
        MRG_NodeData* locked = found ? board->GetMergeNodeAtPoint(point) : nullptr;
        if (!locked) break;
        // Must happen before the next search, which would otherwise find this same piece again,
        // since nothing is paid until ReleaseEnergy.
        _beingPaid.push_back(locked);
        const int lockLevel = locked->LockLevel();
        if (lockLevel >= amount) {
            items.push_back({locked, amount});
            break;
        }
        items.push_back({locked, lockLevel});
        amount -= lockLevel;
    }
    // Left filled, the list would keep these pieces marked as covered after the plan is done.
    _beingPaid.clear();
    return items;
}

void MRG_EnergyManager::ReleaseEnergy(const std::vector<ItemToUnlock>& items) {
    for (const ItemToUnlock& item : items) Unlock(item);
}

void MRG_EnergyManager::ReleaseEnergy(const ItemToUnlock& item) { Unlock(item); }

void MRG_EnergyManager::Unlock(const ItemToUnlock& item) {
    if (!item.MRG_NodeData) return;
    item.MRG_NodeData->AbsorbEnergy(item.Amount);
    // The energy is absorbed even when there is no view or lock sprite; only the pulse depends on
    // them.
    const MRG_ClickableNode* view = item.MRG_NodeData->ClickableNode();
    if (engine::SpriteRenderer* lock = view ? view->LockedObjectSprite() : nullptr) {
        ::Extensions::DoPulse(lock->gameObject(), 1);
    }
}

}  // namespace Merge
