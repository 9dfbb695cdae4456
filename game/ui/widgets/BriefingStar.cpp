/*
 * Remembers in start where the scene placed the star and puts it back there on each Init.
 */
#include "game/ui/widgets/BriefingStar.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"

namespace Root {

ENGINE_REGISTER(Root, BriefingStar, engine::Component)

void BriefingStar::fields(engine::Fields& f) { f("icon", icon)("currentGoals", currentGoals); }

void BriefingStar::start() { _startPosition = transform().localPosition(); }

// Needs start to have run, since that is what fills _startPosition.
void BriefingStar::Init() {
    gameObject().setActive(true);
    transform().setLocalPosition(_startPosition);
}

}  // namespace Root
