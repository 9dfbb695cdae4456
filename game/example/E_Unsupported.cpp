/*
 * Logs an error naming the operation and returns, so the caller carries on.
 */
#include "game/example/E_Unsupported.h"

#include "game/core/debug/ROOT_DebugManager.h"

namespace Example {

void ReportNotSupported(const std::string& operation) {
    Root::ROOT_DebugManager::Error(operation + " is not implemented.");
}

}  // namespace Example
