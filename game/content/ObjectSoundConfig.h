#pragma once

#include "game/content/SoundConfig.h"

namespace Root {

// One object's sounds; the audio manager finds it on the sounding object, so it registers nowhere.
class ObjectSoundConfig : public SoundConfig {
public:
    void SetConfigToManager() override {}
};

}  // namespace Root
