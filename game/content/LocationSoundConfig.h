#pragma once

#include "game/content/SoundConfig.h"

namespace Root {

// A location scene's sounds; it takes the audio manager's location slot when its scene loads.
class LocationSoundConfig : public SoundConfig {
public:
    void SetConfigToManager() override;
};

}  // namespace Root
