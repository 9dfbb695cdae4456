/*
 * Registers the draggable element type with the engine and exposes its five drag events as named
 * fields, after those of its base class, so listeners can be attached through data.
 */
#include "game/minigames/dragdrop/ROOT_DraggedAndDropped.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, ROOT_DraggedAndDropped, Root::MinigameElementButton)

void ROOT_DraggedAndDropped::fields(engine::Fields& f) {
    MinigameElementButton::fields(f);
    f("onDroppedOnProper", onDroppedOnProper)("onDroppedOnWrong", onDroppedOnWrong)(
        "onDroppedNotOnProper", onDroppedNotOnProper)("onPickedUp", onPickedUp)("onReset", onReset);
}

}  // namespace Minigames
