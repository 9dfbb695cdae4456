#include "game/ui/popups/ROOT_SaveChoicePopup.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SaveChoicePopup, Root::ROOT_Popup)

}  // namespace Root
