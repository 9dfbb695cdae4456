#include "game/content/LocationSoundConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, LocationSoundConfig, SoundConfig)

}  // namespace Root
