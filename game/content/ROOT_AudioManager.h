#pragma once

#include "engine/core/component.h"

namespace Root {

// Music, ambience and sound playback.
class ROOT_AudioManager : public engine::Component {};

}  // namespace Root
