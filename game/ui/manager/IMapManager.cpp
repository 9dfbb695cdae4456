/*
 * Asks the UI manager anew on each call; a registered object of another type yields null.
 */
#include "game/ui/manager/IMapManager.h"

#include "game/core/managers/Managers.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

IMapManager* IMapManager::Current() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? dynamic_cast<IMapManager*>(ui->MapManager()) : nullptr;
}

}  // namespace Root
