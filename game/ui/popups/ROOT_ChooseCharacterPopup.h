#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup in which the player picks the character they play. Its screens come with the profile menus; the UI manager holds it by role.
class ROOT_ChooseCharacterPopup : public ROOT_Popup {};

}  // namespace Root
