#include "game/levels/ScoreLabelCanvas.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ScoreLabelCanvas, engine::Component)

}  // namespace Root
