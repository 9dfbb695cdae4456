#pragma once

#include "engine/core/component.h"
#include "game/story/actors/MovementDirection.h"

namespace engine {
class SpriteRenderer;
}

namespace Root {

class ROOT_Actor;

// A seat: puts an actor on it with its sitting legs in front.
class Chair : public engine::Component {
public:
    // The facing of the seat; a W seat shows the sitting skeleton mirrored.
    MovementDirection direction = MovementDirection::N;
    // The dish on the table in front of the seat, if any.
    engine::Ptr<engine::SpriteRenderer> dishRenderer;

    void fields(engine::Fields& f) override;

    // Places the actor on the seat, a little nearer the viewer, and shows its legs.
    void Sit(ROOT_Actor& actor);
};

}  // namespace Root
