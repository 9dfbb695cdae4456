/*
 * Passes the view's start and showing on to the current map manager, and does nothing without one.
 * On showing, the map is refreshed before its slots are collected, and the active location's
 * marker is selected last.
 */
#include "game/ui/menus/ROOT_MainMapView.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/manager/IMapManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MapMenu.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainMapView, Root::ROOT_View)

void ROOT_MainMapView::InnerInit(bool cameFromGameplay) {
    if (IMapManager* map = IMapManager::Current()) map->Init(cameFromGameplay);
}

void ROOT_MainMapView::OnShow() {
    IMapManager* map = IMapManager::Current();
    if (!map) return;
    map->ShowNavbar();
    map->RefreshMap();
    const ROOT_UIManager* ui = Managers::UIManager();
    // Without a map menu only the slots are skipped. Inactive slots are collected too.
    if (ROOT_MapMenu* menu = ui ? ui->MapMenu() : nullptr) {
        menu->AddSlotsToView(gameObject().getComponentsInChildren<SelectableObject>(true));
    }
    map->SelectActiveLocationMarker();
}

}  // namespace Root
