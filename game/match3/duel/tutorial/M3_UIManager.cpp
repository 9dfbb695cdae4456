#include "game/match3/duel/tutorial/M3_UIManager.h"

#include "engine/data/type_registry.h"
#include "game/match3/base/M3_Managers.h"
#include "game/match3/duel/hud/M3_IngameMenu.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_UIManager, ::Mechanics::MechanicComponent)

M3_UIManager* M3_Managers::UIManager() { return Find<M3_UIManager>(); }

M3_IngameMenu* M3_UIManager::Menu() const {
    // The menu hands itself over when it connects, which it may do before this manager joins the mode.
    if (M3_IngameMenu* menu = InGameMenu()) return menu;
    return M3_Managers::Find<M3_IngameMenu>();
}

void M3_UIManager::UpdateInteractableUIForCharacter(M3_Character* character) {
    if (M3_IngameMenu* menu = Menu()) menu->UpdateInteractableUIForCharacter(character);
}

void M3_UIManager::ClearUI() {
    if (M3_IngameMenu* menu = Menu()) menu->Clear();
}

}  // namespace Match3
