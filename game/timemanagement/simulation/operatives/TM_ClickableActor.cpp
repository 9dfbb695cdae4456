#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"

#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ClickableActor, engine::Component)

void TM_ClickableActor::Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops) {
    _homeTarget = homeTarget;
    _ignoreClicksBetweenStops = ignoreClicksBetweenStops;
    AssociatedActors.clear();
    Targets.clear();
}

void TM_ClickableActor::TryReachTarget() {}

void TM_ClickableActor::OnClick() {}

}  // namespace TimeManagement
