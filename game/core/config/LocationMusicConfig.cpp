/*
 * Registers LocationMusicConfig with MusicConfig as its base class.
 */
#include "game/core/config/LocationMusicConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, LocationMusicConfig, MusicConfig)

}  // namespace Root
