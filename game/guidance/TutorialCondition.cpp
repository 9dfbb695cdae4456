#include "game/guidance/TutorialCondition.h"

namespace Root {

bool TutorialCondition::Check() const { return false; }

}  // namespace Root
