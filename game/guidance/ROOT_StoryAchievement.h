#pragma once

#include "game/guidance/ROOT_Achievement.h"

namespace Root {

// An achievement the story hands out: story timeline rows score it by its title.
class ROOT_StoryAchievement : public ROOT_Achievement {};

}  // namespace Root
