/*
 * Brings the merge mode up in a coroutine started by Init, which waits for the main sheets, then
 * sets up the UI and, given a main config, the debug tools, diary and event hub.
 */
#include "game/merge/flow/level/MRG_MainManager.h"

#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"
#include "game/merge/flow/ui/MRG_DebugManager.h"
#include "game/merge/flow/ui/MRG_UIManager.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_MainManager, ::Mechanics::BaseMainManager)

MRG_MainManager* MRG_Managers::MainManager() { return Find<MRG_MainManager>(); }

void MRG_MainManager::Init() {
    startRoutine(LoadManagers());
}

void MRG_MainManager::ReloadManagers() {
    // A reload initialises only the UI again; the debug tools, diary and hub are set up in
    // LoadManagers alone.
    if (MRG_UIManager* ui = MRG_Managers::UIManager()) ui->Init();
}

engine::Routine MRG_MainManager::LoadManagers() {
    // The mode's own sheets are read once the main sheets are: its managers need both.
    co_await engine::WaitUntil{[this] { return AreSheetsLoaded(); }};
    ReloadManagers();
    const MRG_ConfigManager* config = MRG_Managers::ConfigManager();
    if (config && config->MainConfig) {
        if (MRG_DebugManager* debug = MRG_Managers::DebugManager()) debug->Init();
        if (MRG_DiaryManager* diary = MRG_Managers::DiaryManager()) diary->Init();
        if (MRG_EventManager* hub = MRG_Managers::EventManager()) {
            hub->Init();
            _eventLog.Hook(*hub);
        }
    }
    // Set even when the main config or a manager is absent, so whoever waits for the flag is not
    // held up by it.
    IsManagersLoaded = true;
}

}  // namespace Merge
