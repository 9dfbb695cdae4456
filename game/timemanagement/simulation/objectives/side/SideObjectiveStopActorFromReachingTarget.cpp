/*
 * Fails the objective when the event hub reports that the watched clickable actor has arrived,
 * then plays the configured reactions. Init puts the objective in its held state before
 * subscribing. The reactions are looked up among the level launcher's spawned actors at the moment
 * of failure, so actors spawned after Init can take part.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveStopActorFromReachingTarget.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"

ENGINE_REGISTER_AS(SideObjectiveStopActorFromReachingTarget, TimeManagement::SideObjectiveBase,
                   "SideObjectiveStopActorFromReachingTarget")

void SideObjectiveStopActorFromReachingTarget::ActorAnimPair::fields(engine::Fields& f) {
    f("actorName", actorName)("animationName", animationName)("loopAnimation", loopAnimation);
}

void SideObjectiveStopActorFromReachingTarget::fields(engine::Fields& f) {
    ROOT_Objective::fields(f);
    f("actorName", actorName)("failAnimations", failAnimations);
}

void SideObjectiveStopActorFromReachingTarget::Init() {
    InitHeldUntilBroken();
    OnHub(&TimeManagement::TM_EventManager::ClickableActorReachedTarget,
          &SideObjectiveStopActorFromReachingTarget::OnClickableActorReachedTarget);
}

void SideObjectiveStopActorFromReachingTarget::OnClickableActorReachedTarget(TimeManagement::TM_ClickableActor* actor,
                                                                             Root::ROOT_PathTarget* /*target*/) {
    // The name must match exactly, and the target is ignored, so arrival at any reported target
    // loses the objective.
    if (!actor || actor->name() != actorName) return;
    Fail();
    PlayFailAnimations();
}

// The objective has already failed when this runs, so a missing launcher costs just the
// animations.
void SideObjectiveStopActorFromReachingTarget::PlayFailAnimations() const {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    if (!launcher) return;
    for (const ActorAnimPair& pair : failAnimations) {
        // Each pair is resolved on its own. An unknown name, an empty object or an object without
        // an actor component skips that pair, and the remaining pairs still play.
        const auto spawned = launcher->SpawnedActors.find(pair.ActorName());
        engine::GameObject* object = spawned == launcher->SpawnedActors.end() ? nullptr : spawned->second.get();
        Root::ROOT_Actor* spawnedActor = object ? object->getComponent<Root::ROOT_Actor>() : nullptr;
        if (spawnedActor) spawnedActor->PlayAnimation(pair.AnimationName(), pair.LoopAnimation());
    }
}
