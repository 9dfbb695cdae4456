#include "game/main/M3_SceneLauncher.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/inventory/ROOT_PlayerInventoryManager.h"

namespace Match3 {

ENGINE_REGISTER(Match3, M3_SceneLauncher, Root::ROOT_BaseSceneLauncher)

void M3_SceneLauncher::fields(engine::Fields& f) {
    ROOT_BaseSceneLauncher::fields(f);
    f("characterID", characterID);
}

void M3_SceneLauncher::awake() {
    // Inside a running game the debug start is left alone, as the base leaves it.
    if (!Root::Managers::MainManager() && useDebugLevel) {
        SetDebugData();
        _debugData->CharacterID = characterID;
        const Root::ROOT_PlayerInventoryManager* inventory = Root::Managers::PlayerInventoryManager();
        _debugData->OpenBriefingPopup = !inventory || !inventory->InventorySlotsPanel();
    }
    ROOT_BaseSceneLauncher::awake();
}

}  // namespace Match3
