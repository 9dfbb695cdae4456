/*
 * Registers the main manager and answers the base's questions with fixed results: pausing is
 * refused and reported, loading a location does nothing.
 */
#include "game/example/E_MainManager.h"

#include "engine/data/type_registry.h"
#include "game/example/E_Unsupported.h"

namespace Example {

ENGINE_REGISTER(Example, E_MainManager, Mechanics::BaseMainManager)

bool E_MainManager::CanPauseGame() const {
    ReportNotSupported("E_MainManager.CanPauseGame");
    return false;
}

engine::Routine E_MainManager::LoadLocation() { co_return; }

}  // namespace Example
