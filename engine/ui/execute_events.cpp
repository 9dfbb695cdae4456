/*
 * Logs a throwing handler with its object's path, for the execute template to call.
 */
#include "engine/ui/execute_events.h"

namespace engine {

void ExecuteEvents::reportFailure(const GameObject& target, const char* what) {
    log::error("ExecuteEvents: a handler on '" + target.path() + "' threw: " + what + "; the event goes on to the others.");
}

}  // namespace engine
