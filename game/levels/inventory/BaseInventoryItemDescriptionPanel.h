#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The inventory popup's item description: a popup each game mode derives its own item panel from.
class BaseInventoryItemDescriptionPanel : public ROOT_Popup {};

}  // namespace Root
