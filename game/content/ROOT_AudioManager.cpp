#include "game/content/ROOT_AudioManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AudioManager, engine::Component)

}  // namespace Root
