#include "game/timemanagement/flow/level/TM_MainConfig.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_MainConfig, engine::Component)

bool TM_MainConfig::CanEarnBonus(const std::string& /*levelID*/) const { return false; }

void TM_MainConfig::fields(engine::Fields& /*f*/) {}

void TM_MainConfig::start() {}

}  // namespace TimeManagement
