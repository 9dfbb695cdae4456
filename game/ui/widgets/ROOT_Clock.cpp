#include "game/ui/widgets/ROOT_Clock.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Clock, engine::Component)

void ROOT_Clock::fields(engine::Fields& f) {
    f("clockType", clockType);
}

void ROOT_Clock::Init(float wholeTime) {
    _speed = wholeTime > 1 ? 1 / (wholeTime - 1) : 0;
    _running = true;
}

}  // namespace Root
