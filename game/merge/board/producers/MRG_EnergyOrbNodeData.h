#pragma once

#include <memory>
#include <optional>

#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

class MRG_ClickableNode;

// An energy orb: a tap sends it from locked piece to locked piece, nearest first, paying each its lock
// level until its energy is spent; then it is destroyed.
class MRG_EnergyOrbNodeData : public MRG_NodeData {
public:
    static constexpr const char* START_CREATE_ORB = "startCreateOrb";
    static constexpr const char* STOP_CREATE_ORB = "stopCreateOrb";
    static constexpr const char* START_RELEASE_ENERGY = "startReleaseEnergy";
    static constexpr const char* STOP_RELEASE_ENERGY = "stopReleaseEnergy";

    // The node's Init, then a copy of the EnergyOrb row of the layout name.
    void Init() override;
    // A movable orb starts its flight.
    void OnInsideBoardItemTap() override;

    // The energy left; 0 without a row.
    int Energy() const { return _energyOrbData ? _energyOrbData->amount : 0; }
    // What the orb can pay a piece of that lock level.
    int GetUnlockAmount(int lockLevel) const;
    void FlyToLockedItem();
    // Made by an energy maker: starts on the maker's view and flies to its own cell.
    void FlyOutOf(MRG_ClickableNode& maker, engine::Vector2Int target);

protected:
    std::optional<MRG_EnergyOrbSheetData> _energyOrbData;  // a private copy

private:
    void MoveAndUnlock(MRG_NodeData& piece);
    void OnNewOrbReachTarget(const std::weak_ptr<MRG_NodeData>& target, engine::Vector2Int targetIndex);
    void EndOfOrbAction();
    void ResetTriggers();
    void SetOrbTrigger(const char* trigger);
};

}  // namespace Merge
