#pragma once

#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"

namespace TimeManagement {

// The service point of a checkout line.
class TM_CheckoutPoint : public TM_ServicePoint {};

}  // namespace TimeManagement
