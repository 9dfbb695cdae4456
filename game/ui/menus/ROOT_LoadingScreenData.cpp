/*
 * Lists the loading screen template reference by name for field reflection.
 */
#include "game/ui/menus/ROOT_LoadingScreenData.h"

#include "engine/core/ptr_field.h"

namespace Root {

void ROOT_LoadingScreenData::fields(engine::Fields& f) { f("loadingScreenTemplate", loadingScreenTemplate); }

}  // namespace Root
