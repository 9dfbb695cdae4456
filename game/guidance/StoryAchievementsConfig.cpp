#include "game/guidance/StoryAchievementsConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, StoryAchievementsConfig, engine::Component)

}  // namespace Root
