#pragma once

#include "game/ui/ROOT_View.h"

namespace Root {

// The map's full-screen view. So far only its object, which the map state finds.
class ROOT_MainMapView : public ROOT_View {};

}  // namespace Root
