/*
 * Logs an error naming the slot whose value was refused; it changes nothing in the model itself.
 */
#include "game/data/modes/MechanicsModel.h"

#include "game/core/debug/ROOT_DebugManager.h"

namespace Mechanics {

void MechanicsModel::ReportNotAnObject(const char* slotName) const {
    Root::ROOT_DebugManager::Error(std::string("MechanicsModel.") + slotName +
                                   ": the implementer is not an engine object; the slot stays empty.");
}

}  // namespace Mechanics
