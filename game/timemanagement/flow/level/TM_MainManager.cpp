/*
 * Prepares a location by resetting the order manager, if there is one, and then yielding for a
 * frame.
 */
#include "game/timemanagement/flow/level/TM_MainManager.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MainManager, ::Mechanics::BaseMainManager)

engine::Routine TM_MainManager::LoadLocation() {
    // Runs before the wait, so the orders are initialised by the time the next frame begins.
    if (TM_OrderManager* orders = TM_Managers::OrderManager()) orders->Init(false);
    co_await engine::NextFrame{};
}

TM_MainManager* TM_Managers::MainManager() { return Root::Managers::Lookup<TM_MainManager>(); }

}  // namespace TimeManagement
