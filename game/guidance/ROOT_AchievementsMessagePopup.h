#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup announcing an achievement stage reached.
class ROOT_AchievementsMessagePopup : public ROOT_Popup {};

}  // namespace Root
