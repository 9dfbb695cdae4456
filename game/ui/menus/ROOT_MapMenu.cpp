#include "game/ui/menus/ROOT_MapMenu.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MapMenu, Root::Menu)

bool ROOT_MapMenu::IsReadyToInit() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->MapManager();
}

void ROOT_MapMenu::Enable() {
    Menu::Enable();
    IResourcesCountersController* counters = nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->TryGetResourcesCountersController(counters)) counters->ShowResourcesInBase({ROOT_ResourcesIds::Premium});
}

}  // namespace Root
