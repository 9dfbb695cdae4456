#include "game/meta/ROOT_Autoplay.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Autoplay, engine::Component)

}  // namespace Root
