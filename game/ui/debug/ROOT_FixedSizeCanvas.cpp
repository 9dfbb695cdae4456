/*
 * Registers the canvas component and exposes its two frame references as data fields, so a scene
 * can fill them in.
 */
#include "game/ui/debug/ROOT_FixedSizeCanvas.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/debug/AspectCommonFrame.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_FixedSizeCanvas, engine::Component)

void ROOT_FixedSizeCanvas::fields(engine::Fields& f) {
    f("minSceneFrame", minSceneFrame)("aspectCommonFrame", aspectCommonFrame);
}

}  // namespace Root
