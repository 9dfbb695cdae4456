/*
 * Moves a character along Targets in a loop of walking and resting. TryReachTarget walks to the
 * current stop, arrival starts TargetReachedRoutine, and that waits and calls TryReachTarget again
 * until the last stop is reached or the timeline has no events left. A click breaks the loop by
 * sending the actor home with the index back at zero, and the same routine, run at home, starts it
 * again. Init must run before the lists are filled, because it empties them.
 */
#include "game/timemanagement/simulation/operatives/TM_ClickableActor.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/levels/modes/BaseLevelManager.h"
#include "game/timemanagement/base/TM_Balance.h"

#include "engine/data/type_registry.h"
#include "engine/media/renderer.h"
#include "engine/physics/colliders2d.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/story/timeline/ROOT_Timeline.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/navigation/SelectableStation.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ClickableActor, engine::Component)

namespace {

// Whether the timeline playing now still has events to run.
bool TimelineGoesOn() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    const Root::ROOT_Timeline* timeline = launcher ? Root::ROOT_Timeline::Of(launcher->CurrentTimeline()) : nullptr;
    // Without a launcher or a current timeline the answer is false, which ends the walking loop.
    return timeline && !timeline->AllEventsFinished();
}

void PlayLooped(Root::ROOT_Actor& actor, Root::ROOT_MovementGraphNode::Direction direction, const std::string& name) {
    // DirectionToSkeletonType sets flip, so it has to run before PlayAnimation reads it.
    bool flip = false;
    const Root::SkeletonType type = Root::ROOT_Actor::DirectionToSkeletonType(direction, flip);
    actor.PlayAnimation(type, name, true, flip);
}

}  // namespace

void TM_ClickableActor::Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops) {
    _ignoreClicksBetweenStops = ignoreClicksBetweenStops;
    AssociatedActors.clear();
    Targets.clear();
    AddClickBox();
    _actor = getComponent<Root::ROOT_Actor>();
    _bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    _pathWalker = getComponent<Root::ROOT_PathWalker>();
    _homeTarget = homeTarget;
}

void TM_ClickableActor::AddClickBox() {
    const engine::Renderer* mesh = getComponent<engine::Renderer>();
    if (!mesh) return;
    const engine::Vector3 size = mesh->bounds().size();
    auto* box = gameObject().addComponent<engine::BoxCollider2D>();
    // Half the height lifts the centred box: a mesh 2 high raises the offset by 1, so the lower
    // edge lies at the old offset.
    box->setSize({size.x, size.y});
    // The box stands on the actor's feet.
    box->setOffset({box->offset().x, box->offset().y + size.y / 2});
}

void TM_ClickableActor::TryReachTarget() {
    HideBubble();
    ReleaseStation();
    Root::ROOT_PathWalker* walker = _pathWalker.get();
    // An index outside the list leaves the actor where it is, with its bubble and station already
    // given up.
    if (!walker || _currentTargetIndex < 0 || _currentTargetIndex >= static_cast<int>(Targets.size())) return;
    Root::ROOT_PathTarget* stop = Targets[_currentTargetIndex].get();
    if (!stop) return;
    // Set before the walk starts, since arrival clears it; set afterwards, a walk that ends at
    // once could leave it true.
    _walks = true;
    WalkToStop(*walker, *stop, true, WalkAnimationName);
}

void TM_ClickableActor::OnClick() {
    // Taps are ignored for good once the goal is reached and, if Init asked for it, during a walk
    // to a stop. The walk home does not set _walks.
    if (_targetReached || (_ignoreClicksBetweenStops && _walks)) return;
    ReleaseStation();
    // A rest still waiting would otherwise call TryReachTarget and turn the actor around on its
    // way home.
    stopRoutine(_targetReachedRoutine);
    Root::ROOT_PathWalker* walker = _pathWalker.get();
    Root::ROOT_PathTarget* home = _homeTarget.get();
    if (walker && home) WalkToStop(*walker, *home, false, "");
    HideBubble();
    _currentTargetIndex = 0;
}

void TM_ClickableActor::WalkToStop(Root::ROOT_PathWalker& walker, Root::ROOT_PathTarget& place, bool useStorySpeed,
                                   const std::string& animationName) {
    const engine::Ptr<TM_ClickableActor> self(this);
    const engine::Ptr<Root::ROOT_PathTarget> reached(&place);
    walker.WalkTo(
        &place,
        [self, reached] {
            if (self && reached) self->StartStopRoutine(reached.get());
        },
        {}, useStorySpeed, animationName);
}

void TM_ClickableActor::HideBubble() {
    // A pooled bubble that went on to another speaker is no longer ours to hide.
    if (Root::Bubble* bubble = _bubble.get(); bubble && bubble->Speaker() == _bubbleSpeaker.get()) bubble->Hide();
    _bubble = nullptr;
}

void TM_ClickableActor::ReleaseStation() {
    if (Root::SelectableStation* station = _currentlyOccupiedSelectableStation.get()) station->ResetOverrideObject();
    _currentlyOccupiedSelectableStation = nullptr;
}

void TM_ClickableActor::OccupyStation(const Root::ROOT_PathTarget& place) {
    Root::SelectableStation* station = place.getComponent<Root::SelectableStation>();
    if (!station) return;
    station->SetOverrideObject(&gameObject());
    _currentlyOccupiedSelectableStation = station;
}

void TM_ClickableActor::ShowExclamation() {
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!canvas) return;
    Root::ROOT_BubbleShowData request;
    request.BubbleSpeaker = _bubbleSpeaker;
    request.Type = Root::Bubble::BubbleType::Simple;
    if (const Root::ROOT_UIManager* ui = Root::Managers::UIManager()) {
        request.Argument = Root::SkinParts::EngineSprite(ui->ExclamationMark());
    }
    _bubble = canvas->ShowBubble(request);
}

void TM_ClickableActor::StartStopRoutine(Root::ROOT_PathTarget* place) {
    // One rest at a time: two running together would each send the actor on and could each raise
    // the index.
    stopRoutine(_targetReachedRoutine);
    _targetReachedRoutine = startRoutine(TargetReachedRoutine(place));
}

void TM_ClickableActor::PlayAtStop(const Root::ROOT_PathTarget& place) {
    Root::ROOT_Actor* actor = _actor.get();
    if (!actor) return;
    const TM_OrderTarget* orderTarget = place.getComponent<TM_OrderTarget>();
    PlayLooped(*actor, place.workDirection, orderTarget ? orderTarget->consumeAnimation : "ambient");
    for (const engine::Ptr<Root::ROOT_Actor>& associated : AssociatedActors) {
        if (!associated) continue;
        associated->PlayAnimation(orderTarget ? orderTarget->storyCustomerNotServedAnimation : "ambient", true);
    }
}

engine::Routine TM_ClickableActor::TargetReachedRoutine(engine::Ptr<Root::ROOT_PathTarget> place) {
    _walks = false;
    if (!place) co_return;
    PlayAtStop(*place);
    // The goal is recognised by being the last entry, not by the index. An empty list has no goal.
    if (!Targets.empty() && Targets.back() == place) {
        _targetReached = true;
        if (TM_EventManager* events = TM_Managers::EventManager()) {
            events->OnClickableActorReachedTarget(this, place.get());
        }
        co_return;
    }
    OccupyStation(*place);
    // Only an actor that can show where it is going moves on past its first stop.
    if (place != _homeTarget && _bubbleSpeaker) {
        // Home leaves the index at 0, so the walk then heads for Targets[0]. Resting at Targets[0]
        // makes it 1, so Targets[1] is next.
        ++_currentTargetIndex;
        ShowExclamation();
    }
    co_await engine::WaitSeconds{TM_Balance::Value("simpleServiceRenewDelay")};
    // Asked after the delay because the timeline may have finished during it. The actor then stays
    // here and keeps its bubble and station.
    if (TimelineGoesOn()) TryReachTarget();
}

}  // namespace TimeManagement
