#pragma once

#include <optional>

#include "game/merge/base/MRG_SheetData.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

// An energy orb: a tap sends it from locked piece to locked piece until its energy is spent.
class MRG_EnergyOrbNodeData : public MRG_NodeData {
public:
    static constexpr const char* START_CREATE_ORB = "startCreateOrb";
    static constexpr const char* STOP_CREATE_ORB = "stopCreateOrb";
    static constexpr const char* START_RELEASE_ENERGY = "startReleaseEnergy";
    static constexpr const char* STOP_RELEASE_ENERGY = "stopReleaseEnergy";

    void Init() override;
    void OnInsideBoardItemTap() override;

protected:
    std::optional<MRG_EnergyOrbSheetData> _energyOrbData;  // a private copy
};

}  // namespace Merge
