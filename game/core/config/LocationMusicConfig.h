#pragma once

#include "game/core/config/MusicConfig.h"

namespace Root {

// A location scene's music list.
class LocationMusicConfig : public MusicConfig {};

}  // namespace Root
