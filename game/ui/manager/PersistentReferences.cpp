/*
 * One function-local pointer serves all callers, and Managers::FindCached gets it by reference to
 * keep the result.
 */
#include "game/ui/manager/PersistentReferences.h"

#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"

namespace Root {

ROOT_CanvasesReferences* PersistentReferences::Canvases() {
    static engine::Ptr<ROOT_CanvasesReferences> _canvases;
    return Managers::FindCached(_canvases);
}

}  // namespace Root
