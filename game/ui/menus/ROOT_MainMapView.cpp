#include "game/ui/menus/ROOT_MainMapView.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainMapView, Root::ROOT_View)

}  // namespace Root
