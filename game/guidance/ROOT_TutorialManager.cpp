#include "game/guidance/ROOT_TutorialManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

}  // namespace Root
