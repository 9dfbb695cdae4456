/*
 * Answers four debug actions by passing a fixed name to ReportNotSupported. The names are plain
 * strings, so renaming a method means changing its string too.
 */
#include "game/example/E_DebugManager.h"

#include "engine/data/type_registry.h"
#include "game/example/E_Unsupported.h"

namespace Example {

ENGINE_REGISTER(Example, E_DebugManager, Mechanics::BaseDebugManager)

void E_DebugManager::CompleteLevelEvent() { ReportNotSupported("E_DebugManager.CompleteLevelEvent"); }

void E_DebugManager::OnForceComplete() { ReportNotSupported("E_DebugManager.OnForceComplete"); }

void E_DebugManager::OnRewind() { ReportNotSupported("E_DebugManager.OnRewind"); }

void E_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& /*levelID*/) {
    ReportNotSupported("E_DebugManager.GatherRewardsOnLevelDebugUnlock");
}

}  // namespace Example
