#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup telling a returning player what their previous game held. Its screens come with the profile menus; the UI manager holds it by role.
class ROOT_PreviousGameInfoPopup : public ROOT_Popup {};

}  // namespace Root
