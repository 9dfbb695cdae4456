/*
 * Switches the collectibles scene and the menu's back button on and off together and keeps two
 * flags, hidden and buttons blocked. A click on a story achievements button sets the block, and
 * Show clears both flags, so a return to the scene starts unblocked. The flags only record the
 * state here; other code has to ask for them.
 */
#include "game/guidance/ROOT_CollectiblesSceneManager.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/StoryAchievementsButton.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/CollectiblesMenu.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CollectiblesSceneManager, engine::Component)

void ROOT_CollectiblesSceneManager::awake() {
    const ROOT_UIManager* ui = Managers::UIManager();
    _collectiblesMenu = ui ? ui->CollectiblesMenu() : nullptr;
    // Leaving for the story achievements blocks collectible clicks until the scene shows again.
    _storyAchievementsButtonClicks.clear();
    for (StoryAchievementsButton* button : getComponentsInChildren<StoryAchievementsButton>(true)) {
        _storyAchievementsButtonClicks.push_back(
            button->ButtonClicked.subscribe(this, &ROOT_CollectiblesSceneManager::ActivateCollectiblesButtonsBlocker));
    }
}

void ROOT_CollectiblesSceneManager::Hide() {
    _hidden = true;
    gameObject().setActive(false);
    SetBackButtonActive(false);
}

void ROOT_CollectiblesSceneManager::Show() {
    gameObject().setActive(true);
    SetBackButtonActive(true);
    _hidden = false;
    _buttonsBlocked = false;
}

void ROOT_CollectiblesSceneManager::SetBackButtonActive(bool active) {
    const CollectiblesMenu* menu = _collectiblesMenu.get();
    // With no menu, or a menu without a back button, only the scene object itself is switched.
    if (engine::Button* back = menu ? menu->backButton.get() : nullptr) back->gameObject().setActive(active);
}

}  // namespace Root
