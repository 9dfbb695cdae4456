#include "game/ui/PlatformImageGetter.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, PlatformImageGetter, engine::Component)

}  // namespace Root
