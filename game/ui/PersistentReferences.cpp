/*
 * Looks up the canvases reference through a function-local static pointer, which lasts from call
 * to call.
 */
#include "game/ui/PersistentReferences.h"

#include "game/core/Managers.h"
#include "game/ui/ROOT_CanvasesReferences.h"

namespace Root {

ROOT_CanvasesReferences* PersistentReferences::Canvases() {
    static engine::Ptr<ROOT_CanvasesReferences> _canvases;
    return Managers::FindCached(_canvases);
}

}  // namespace Root
