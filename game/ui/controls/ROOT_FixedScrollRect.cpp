/*
 * Overwrites the handle size of both scrollbars after the base scroll view has done its own
 * update.
 */
#include "game/ui/controls/ROOT_FixedScrollRect.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/scrollbar.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FixedScrollRect, engine::ScrollRect)

void ROOT_FixedScrollRect::fields(engine::Fields& f) {
    engine::ScrollRect::fields(f);
    f("handleSize", handleSize);
}

void ROOT_FixedScrollRect::lateUpdate() {
    engine::ScrollRect::lateUpdate();
    // Has to follow the base call, or a size set there would stand. A missing bar is skipped.
    FixHandleSizes();
}

void ROOT_FixedScrollRect::FixHandleSizes() const {
    for (engine::Scrollbar* bar : {verticalScrollbar(), horizontalScrollbar()}) {
        if (bar) bar->setSize(handleSize);
    }
}

}  // namespace Root
