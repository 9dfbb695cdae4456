#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup in which the player chooses between the saved games. Its screens come with the profile menus; the UI manager holds it by role.
class ROOT_SaveChoicePopup : public ROOT_Popup {};

}  // namespace Root
