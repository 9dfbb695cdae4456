#pragma once

#include "game/levels/modes/BaseUIManager.h"

namespace Match3 {

class M3_Character;
class M3_IngameMenu;

// The match-3 mode's UI manager: its level-button template and the mode's in-game menu, which it tells
// whose spells and buttons are usable and clears with the level.
class M3_UIManager : public ::Mechanics::BaseUIManager<M3_IngameMenu> {
public:
    // The menu's usable UI follows the character; nothing without a menu.
    void UpdateInteractableUIForCharacter(M3_Character* character);
    // The menu's Clear, when a level is cleared; nothing without a menu.
    void ClearUI();

private:
    M3_IngameMenu* Menu() const;
};

}  // namespace Match3
