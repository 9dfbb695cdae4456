/*
 * Looks up the canvases references through one static pointer that all calls share as FindCached's
 * cache.
 */
#include "game/main/PersistentReferences.h"

#include "game/core/Managers.h"
#include "game/main/ROOT_CanvasesReferences.h"

namespace Root {

ROOT_CanvasesReferences* PersistentReferences::Canvases() {
    static engine::Ptr<ROOT_CanvasesReferences> _canvases;
    return Managers::FindCached(_canvases);
}

}  // namespace Root
