#include "game/content/ROOT_AudioManager.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AudioManager, engine::Component)

ROOT_AudioManager* Managers::AudioManager() {
    return Managers::Lookup<ROOT_AudioManager>();
}

}  // namespace Root
