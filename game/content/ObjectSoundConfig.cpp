/*
 * Registers ObjectSoundConfig as a SoundConfig under the engine's type registry.
 */
#include "game/content/ObjectSoundConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ObjectSoundConfig, SoundConfig)

}  // namespace Root
