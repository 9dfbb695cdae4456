#pragma once

#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace TimeManagement {

// A cooker kind of its own for the scenes; it cooks exactly like ItemCooker.
class FillCooker : public ItemCooker {};

}  // namespace TimeManagement
