#include "game/ui/popups/ROOT_PreviousGameInfoPopup.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PreviousGameInfoPopup, Root::ROOT_Popup)

}  // namespace Root
