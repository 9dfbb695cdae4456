#pragma once

#include "game/ui/widgets/ROOT_LocationMarker.h"

namespace TimeManagement {

// The map marker of a time-management location; the framework's marker as it is, under the mode's name.
class TM_LocationMarker : public Root::ROOT_LocationMarker {};

}  // namespace TimeManagement
