/*
 * Gives the engine's JSON code its module name, which both conversions set before they start.
 */
#include "game/data/profile/SlotJsonConverter.h"

namespace Root {

void SlotJsonConverter::ApplySettings() { engine::SaveJson::setModuleName(MODULE_NAME); }

}  // namespace Root
