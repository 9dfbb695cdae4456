#include "game/timemanagement/base/TM_Managers.h"

#include "engine/core/object.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/timemanagement/flow/hub/TM_AudioManager.h"
#include "game/timemanagement/flow/hub/TM_BalanceManager.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/flow/hub/TM_DebugManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/hub/TM_HintManager.h"
#include "game/timemanagement/flow/hub/TM_OperativeActionManager.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_MainManager.h"
#include "game/timemanagement/flow/level/TM_OrderManager.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/timemanagement/flow/level/TM_VFXManager.h"
#include "game/timemanagement/flow/timeline/TM_Timeline.h"

namespace TimeManagement {

namespace {

engine::Ptr<TM_Timeline>& TimelineSlot() {
    static engine::Ptr<TM_Timeline> timeline;
    static const bool registered = (Root::Managers::ForgetOnReset([] { TimelineSlot() = nullptr; }), true);
    (void)registered;
    return timeline;
}

}  // namespace

TM_MainManager* TM_Managers::MainManager() { return Root::Managers::Lookup<TM_MainManager>(); }
TM_ConfigManager* TM_Managers::ConfigManager() { return Root::Managers::Lookup<TM_ConfigManager>(); }
TM_EventManager* TM_Managers::EventManager() { return Root::Managers::Lookup<TM_EventManager>(); }
TM_HintManager* TM_Managers::HintManager() { return Root::Managers::Lookup<TM_HintManager>(); }
TM_LevelManager* TM_Managers::LevelManager() { return Root::Managers::Lookup<TM_LevelManager>(); }
TM_OrderManager* TM_Managers::OrderManager() { return Root::Managers::Lookup<TM_OrderManager>(); }
TM_OperativeActionManager* TM_Managers::OperativeActionManager() {
    return Root::Managers::Lookup<TM_OperativeActionManager>();
}
TM_VFXManager* TM_Managers::VFXManager() { return Root::Managers::Lookup<TM_VFXManager>(); }
TM_BalanceManager* TM_Managers::BalanceManager() { return Root::Managers::Lookup<TM_BalanceManager>(); }
TM_AudioManager* TM_Managers::AudioManager() { return Root::Managers::Lookup<TM_AudioManager>(); }
TM_DebugManager* TM_Managers::DebugManager() { return Root::Managers::Lookup<TM_DebugManager>(); }
TM_UIManager* TM_Managers::UIManager() { return Root::Managers::Lookup<TM_UIManager>(); }
TM_GameplayCore* TM_Managers::MainGameplay() { return Root::Managers::Lookup<TM_GameplayCore>(); }

TM_Timeline* TM_Managers::Timeline() { return TimelineSlot().get(); }

void TM_Managers::SetTimeline(TM_Timeline* timeline) {
    engine::Ptr<TM_Timeline>& slot = TimelineSlot();
    if (slot && slot.get() != timeline) {
        Root::ROOT_DebugManager::Error("There are multiple TM_Timeline components in scene!");
        return;
    }
    slot = timeline;
}

}  // namespace TimeManagement
