#include "game/core/config/HowToPlayPanel.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, HowToPlayPanel, engine::Component)

}  // namespace Root
