/*
 * Registers the nine objective kinds by type, so that they can be known to the engine's type
 * registry; their counting code is in the header.
 */
#include "game/merge/flow/level/MRG_ObjectiveKinds.h"

#include "engine/data/type_registry.h"

namespace Merge {

// The base given is MRG_Objective, passing over the MRG_EventObjective template that stands
// between it and each kind.
ENGINE_REGISTER(Merge, MRG_ObjectiveProduce, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveMerge, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveMerge_5, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveUnlock, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveDestroyRock, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveOpenCrate, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveHarvest, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveCatchFlyingObjects, Merge::MRG_Objective)
ENGINE_REGISTER(Merge, MRG_ObjectiveCollect, Merge::MRG_Objective)

}  // namespace Merge
