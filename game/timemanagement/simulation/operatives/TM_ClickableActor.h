#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
class ROOT_Actor;
class ROOT_PathTarget;
class ROOT_PathWalker;
class SelectableStation;
}  // namespace Root

namespace TimeManagement {

// A character that walks stop by stop toward a goal while the player's taps send it back home.
class TM_ClickableActor : public engine::Component {
public:
    std::vector<engine::Ptr<Root::ROOT_Actor>> AssociatedActors;
    // The stops, the last one being the goal.
    std::vector<engine::Ptr<Root::ROOT_PathTarget>> Targets;
    std::string WalkAnimationName;

    void Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops);
    // Walks to the current stop.
    void TryReachTarget();
    // A tap: back home, to start over from the first stop.
    void OnClick();
    bool TargetReached() const { return _targetReached; }
    int CurrentTargetIndex() const { return _currentTargetIndex; }

private:
    // Makes the actor clickable: a 2D box over its mesh.
    void AddClickBox();
    // Rests at the place reached; the goal ends the walk, any other stop goes on after the renew delay.
    engine::Routine TargetReachedRoutine(engine::Ptr<Root::ROOT_PathTarget> place);
    void StartStopRoutine(Root::ROOT_PathTarget* place);
    // On arrival the stop routine starts for the place.
    void WalkToStop(Root::ROOT_PathWalker& walker, Root::ROOT_PathTarget& place, bool useStorySpeed,
                    const std::string& animationName);
    void PlayAtStop(const Root::ROOT_PathTarget& place);
    void HideBubble();
    // The station it stood at is its own again.
    void ReleaseStation();
    // Selecting the station at the stop selects the actor.
    void OccupyStation(const Root::ROOT_PathTarget& place);
    void ShowExclamation();

    engine::Ptr<Root::ROOT_PathWalker> _pathWalker;
    engine::Ptr<Root::ROOT_PathTarget> _homeTarget;
    engine::Ptr<Root::BubbleSpeaker> _bubbleSpeaker;
    // The exclamation shown at a stop.
    engine::Ptr<Root::Bubble> _bubble;
    engine::Ptr<Root::ROOT_Actor> _actor;
    engine::RoutineHandle _targetReachedRoutine;
    int _currentTargetIndex = 0;
    bool _targetReached = false;
    bool _ignoreClicksBetweenStops = false;
    bool _walks = false;
    engine::Ptr<Root::SelectableStation> _currentlyOccupiedSelectableStation;
};

}  // namespace TimeManagement
