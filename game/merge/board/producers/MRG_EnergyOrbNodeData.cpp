#include "game/merge/board/producers/MRG_EnergyOrbNodeData.h"

namespace Merge {

void MRG_EnergyOrbNodeData::Init() { MRG_NodeData::Init(); }

void MRG_EnergyOrbNodeData::OnInsideBoardItemTap() { MRG_NodeData::OnInsideBoardItemTap(); }

}  // namespace Merge
