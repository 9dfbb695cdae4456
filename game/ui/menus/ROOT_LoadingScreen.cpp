/*
 * Registers the loading screen component and lists its bar, character and hint references by name;
 * it has no behaviour of its own.
 */
#include "game/ui/menus/ROOT_LoadingScreen.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LoadingScreen, engine::Component)

void ROOT_LoadingScreen::fields(engine::Fields& f) {
    f("progressBar", progressBar)("character", character)("loadingHint", loadingHint);
}

}  // namespace Root
