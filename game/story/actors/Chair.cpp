#include "game/story/actors/Chair.h"

#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite_renderer.h"
#include "game/story/actors/ROOT_Actor.h"

namespace Root {

ENGINE_REGISTER(Root, Chair, engine::Component)

namespace {
// How much nearer the viewer than the seat a sitting actor is drawn.
constexpr float kSittingDepthOffset = 0.05f;
}  // namespace

void Chair::fields(engine::Fields& f) { f("direction", direction)("dishRenderer", dishRenderer); }

void Chair::Sit(ROOT_Actor& actor) {
    const engine::Vector3 seat = transform().position();
    actor.transform().setPosition({seat.x, seat.y, seat.z - kSittingDepthOffset});
    actor.EnableSitLegs(seat);
}

}  // namespace Root
