#include "game/timemanagement/flow/level/TM_UIConfig.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_UIConfig, engine::Component)

std::string TM_UIConfig::GetMinigamePreviewName(const std::string& /*levelID*/) const { return ""; }

void TM_UIConfig::fields(engine::Fields& /*f*/) {}

void TM_UIConfig::start() {}

}  // namespace TimeManagement
