/*
 * Registers the checkout line type, whose behaviour comes entirely from TM_OrderTarget.
 */
#include "game/timemanagement/simulation/targets/TM_CheckoutTarget.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_CheckoutTarget, TimeManagement::TM_OrderTarget)

}  // namespace TimeManagement
