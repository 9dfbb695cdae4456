#include "game/guidance/ROOT_StoryAchievement.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Achievement, engine::Component)
ENGINE_REGISTER(Root, ROOT_StoryAchievement, Root::ROOT_Achievement)

}  // namespace Root
