/*
 * Registers the item description panel type with ROOT_Popup as its base.
 */
#include "game/levels/inventory/BaseInventoryItemDescriptionPanel.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, BaseInventoryItemDescriptionPanel, Root::ROOT_Popup)

}  // namespace Root
