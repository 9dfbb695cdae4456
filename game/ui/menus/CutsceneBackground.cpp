/*
 * Registers the view with the engine and exposes its list under the name "cutscenes".
 */
#include "game/ui/menus/CutsceneBackground.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, CutsceneBackground, Root::ROOT_View)

void CutsceneBackground::fields(engine::Fields& f) { f("cutscenes", cutscenes); }

}  // namespace Root
