#include "game/ui/popups/ROOT_ChooseCharacterPopup.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ChooseCharacterPopup, Root::ROOT_Popup)

}  // namespace Root
