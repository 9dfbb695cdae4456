/*
 * Registers the score label canvas and defines the typed accessors through which the canvas
 * references and the UI manager hand it out.
 */
#include "game/levels/ScoreLabelCanvas.h"

#include "engine/data/type_registry.h"
#include "game/ui/ROOT_CanvasesReferences.h"
#include "game/ui/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ScoreLabelCanvas, engine::Component)

Root::ScoreLabelCanvas* ROOT_CanvasesReferences::ScoreLabelCanvas() const {
    // Yields null when the stored object is absent or of another type, so callers must check the
    // result.
    return dynamic_cast<Root::ScoreLabelCanvas*>(scoreLabelCanvas.get());
}

// The `Root::` prefix is needed because inside this class the plain name means the method, not the
// type.
Root::ScoreLabelCanvas* ROOT_UIManager::ScoreLabelCanvas() const {
    return dynamic_cast<Root::ScoreLabelCanvas*>(_scoreLabelCanvas.get());
}

}  // namespace Root
