#include "game/ui/menus/CollectiblesMenu.h"

#include "engine/data/type_registry.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

ENGINE_REGISTER(Root, CollectiblesMenu, Root::ROOT_CoinsLabelMenu)

void CollectiblesMenu::OnBackButtonClick() { FUNCTIONS::EscapeContent(); }

}  // namespace Root
