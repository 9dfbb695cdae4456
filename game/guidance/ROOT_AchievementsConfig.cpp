#include "game/guidance/ROOT_AchievementsConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AchievementsConfig, engine::Component)

}  // namespace Root
