/*
 * Puts a location's sound config into the audio manager's location slot, or does nothing when no
 * audio manager is found.
 */
#include "game/content/LocationSoundConfig.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"

namespace Root {

ENGINE_REGISTER(Root, LocationSoundConfig, SoundConfig)

void LocationSoundConfig::SetConfigToManager() {
    if (ROOT_AudioManager* audio = AudioManagerOrLog()) audio->SetLocationSoundConfig(this);
}

}  // namespace Root
