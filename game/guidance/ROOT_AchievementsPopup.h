#pragma once

#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

// The popup listing the staged achievements and their progress.
class ROOT_AchievementsPopup : public ROOT_Popup {};

}  // namespace Root
