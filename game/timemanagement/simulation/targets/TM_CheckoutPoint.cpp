/*
 * Registers the checkout point type, whose behaviour comes entirely from TM_ServicePoint.
 */
#include "game/timemanagement/simulation/targets/TM_CheckoutPoint.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_CheckoutPoint, TimeManagement::TM_ServicePoint)

}  // namespace TimeManagement
