/*
 * Binds the canvas references to their data keys, which is how the scene data fills them.
 */
#include "game/ui/manager/ROOT_CanvasesReferences.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/IBubbleCanvas.h"
#include "game/ui/debug/ROOT_FixedSizeCanvas.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CanvasesReferences, engine::Component)

void ROOT_CanvasesReferences::fields(engine::Fields& f) {
    // Each key repeats its member's name. A new canvas needs an entry here as well as its member,
    // and renaming a key breaks the link to existing scene data.
    f("mainCanvas", mainCanvas)("popupsCanvas", popupsCanvas)("spotlightsCanvas", spotlightsCanvas)(
        "fixedSizeCanvas", fixedSizeCanvas)("toolsCanvas", toolsCanvas)("bubbleCanvas", bubbleCanvas)(
        "flyingCanvas", flyingCanvas)("flyingCanvasOnTop", flyingCanvasOnTop)("scoreLabelCanvas", scoreLabelCanvas)(
        "cursorCanvas", cursorCanvas)("controllerHintCanvas", controllerHintCanvas)("onTopCanvas", onTopCanvas)(
        "uiTutorialBubbleCanvas", uiTutorialBubbleCanvas);
}

}  // namespace Root
