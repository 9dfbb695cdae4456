/*
 * Registers the sheet manager with the engine and defines the lookup that finds it.
 */
#include "game/merge/flow/ui/MRG_SheetManager.h"

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_SheetManager, engine::Component)

MRG_SheetManager* MRG_Managers::SheetManager() { return Find<MRG_SheetManager>(); }

}  // namespace Merge
