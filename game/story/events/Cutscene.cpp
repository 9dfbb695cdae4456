/*
 * Stores the end step before the virtual Play runs, since an override may call Finish straight
 * away.
 */
#include "game/story/events/Cutscene.h"

#include <utility>

#include "engine/data/type_registry.h"

namespace Root {

void Cutscene::Play(Action onEnd) {
    _onEnd = std::move(onEnd);
    Play();
}

void Cutscene::Play() { Finish(); }

void Cutscene::Finish() {
    if (_onEnd) _onEnd();
}

ENGINE_REGISTER_ABSTRACT(Root, Cutscene, engine::Component)

}  // namespace Root
