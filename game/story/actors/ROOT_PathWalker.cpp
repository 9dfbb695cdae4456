/*
 * Moves a walker along a graph as a chain of single edges. Each update runs ManageMovement, which
 * on a node asks the target's guide for a direction, hands that edge to the mover and then waits
 * for EndEdge, run by the mover's callback, to start the next step. Two pointers hold the state:
 * _previous and _nextNode are equal on a node and differ during an edge. A walk ends in
 * ReachTarget or FailWalk, or is dropped without a call by SetNodes or Halt.
 */
#include "game/story/actors/ROOT_PathWalker.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/base/text.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathTarget.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PathWalker, engine::Component)

namespace {

// Siblings under one parent count as one graph, in line with the direct-child rule of
// ROOT_MovementGraph::Owns.
bool SameGraph(const ROOT_MovementGraphNode& a, const ROOT_MovementGraphNode& b) {
    return a.transform().parent() == b.transform().parent();
}

// Parameters given alone ("(spd=3)") apply to the target's default walk.
std::string WalkAnimation(const std::string& animationName, const std::string& defaultAnimation) {
    const FUNCTIONS::TimelineParams params = FUNCTIONS::GetTimelineParams(animationName, "animation");
    auto main = params.find("animation");
    const bool named = main != params.end() && !engine::trim(main->second).empty();
    // With the default "walk", "(spd=3)" becomes "walk(spd=3)".
    return named ? animationName : defaultAnimation + animationName;
}

}  // namespace

void ROOT_PathWalker::start() {
    _actor = getComponent<ROOT_Actor>();
    _movement = getComponent<ROOT_Movement>();
    if (ROOT_Actor* actor = _actor.get()) actor->SetPathWalker(this);
    _isActive = true;
}

ROOT_MovementGraphNode* ROOT_PathWalker::Current() const {
    Node* previous = _previous.get();
    return previous == _nextNode.get() ? previous : nullptr;
}

void ROOT_PathWalker::SetNodes(Node* previous, Node* next) {
    _previous = previous;
    _nextNode = next;
    ClearTarget();
}

void ROOT_PathWalker::SetInitTarget(ROOT_PathTarget* target) { _initTarget = target; }

void ROOT_PathWalker::WalkTo(ROOT_PathTarget* target, std::function<void()> onSuccess,
                             std::function<void()> onFailure, bool useStorySpeed, const std::string& animationName) {
    const Node* goal = target ? target->node.get() : nullptr;
    const Node* next = _nextNode.get();
    // Checked against _nextNode, which is set between nodes too, so a walk can be changed in the
    // middle of an edge.
    if (!goal || !next || !SameGraph(*goal, *next)) {
        if (onFailure) onFailure();
        ROOT_DebugManager::Error("WalkTo failure");
        return;
    }
    // Callbacks of a walk still under way are replaced without being called.
    _currTarget = target;
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    _useStorySpeed = useStorySpeed;
    _animationName = WalkAnimation(animationName, target->defaultAnimation);
}

void ROOT_PathWalker::OnUpdate() { ManageMovement(); }

void ROOT_PathWalker::StepOncePerFrame() {
    const long frame = engine::Time::frameCount();
    if (_steppedFrame == frame) return;
    // Stored before the update, so a nested call in the same frame returns. EndEdge calls OnUpdate
    // directly and is not held back by this.
    _steppedFrame = frame;
    OnUpdate();
}

void ROOT_PathWalker::ManageMovement() {
    ROOT_PathTarget* target = _currTarget.get();
    Node* current = Current();
    if (!target || !current) return;
    Node* goal = target->node.get();
    // Must precede the guide lookup: the goal has no guide of its own and would be taken for a
    // dead end.
    if (current == goal) {
        ReachTarget(*target);
        return;
    }
    const std::optional<Direction> dir = target->Guide(*current);
    Node* next = dir ? current->Neighbour(*dir) : nullptr;
    if (!next || !goal) {
        FailWalk(goal);
        return;
    }
    if (!_movement) {
        PlaceOn(*goal);
        ReachTarget(*target);
        return;
    }
    // Set before the request: Current() turns null, so later updates do not hand out this edge
    // again, and EndEdge finds its node even if the mover calls back at once.
    _nextNode = next;
    ROOT_Movement::Parameters parameters;
    parameters.target = next->transform().position();
    parameters.direction = *dir;
    parameters.moveDirectlyToTarget = current->type == Node::Type::Flexible && next->type == Node::Type::Flexible;
    parameters.useStorySpeed = _useStorySpeed;
    parameters.animationName = _animationName;
    parameters.isFinalTarget = next == goal;
    parameters.transitionType = current->GetTransitionTypeTo(*dir);
    // The pointer is tested at the call, as the walker may be gone by the time the edge ends.
    parameters.callback = [walker = engine::Ptr<ROOT_PathWalker>(this)] {
        if (walker) walker->EndEdge();
    };
    RequestMove(parameters);
}

void ROOT_PathWalker::RequestMove(const ROOT_Movement::Parameters& parameters) { _movement->GoTo(parameters); }

void ROOT_PathWalker::EndEdge() {
    _previous = _nextNode;
    OnUpdate();
}

void ROOT_PathWalker::ReachTarget(ROOT_PathTarget& target) {
    // Moved out first because ClearTarget empties the member.
    std::function<void()> onSuccess = std::move(_onSuccess);
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPathWalkerReachedTarget(this, &target);
    ClearTarget();
    if (onSuccess) onSuccess();
}

void ROOT_PathWalker::FailWalk(Node* goal) {
    std::function<void()> onFailure = std::move(_onFailure);
    // A leg that was not final leaves the mover heading for the node it reached.
    if (ROOT_Movement* movement = _movement.get()) movement->Stop();
    // A story must not stall on a broken graph: the actor is put where it was going.
    if (goal) PlaceOn(*goal);
    else _nextNode = _previous;
    ClearTarget();
    if (onFailure) onFailure();
}

void ROOT_PathWalker::PlaceOn(Node& node) {
    // Both must name the node before the move, since MoveToCurrentTarget does nothing between
    // nodes.
    _previous = &node;
    _nextNode = &node;
    MoveToCurrentTarget();
}

void ROOT_PathWalker::ClearTarget() {
    _currTarget = nullptr;
    _onSuccess = {};
    _onFailure = {};
}

void ROOT_PathWalker::Idle() {
    if (ROOT_Actor* actor = _actor.get()) actor->Idle();
}

void ROOT_PathWalker::Halt() {
    if (ROOT_Movement* movement = _movement.get()) movement->Stop();
    ClearTarget();
}

// Goes to the node from Current(), not to the path target.
void ROOT_PathWalker::MoveToCurrentTarget() {
    if (Node* current = Current()) transform().setPosition(current->transform().position());
}

void ROOT_PathWalker::Freeze() {
    if (!IsFreezable()) return;
    _isActive = false;
    SetActorTimescale(0);
}

// Sets speed 1 without asking IsFreezable or restoring an earlier speed.
void ROOT_PathWalker::Resume() {
    _isActive = true;
    SetActorTimescale(1);
}

void ROOT_PathWalker::SetActorTimescale(float timescale) {
    ROOT_Actor* actor = _actor.get();
    engine::SkeletonAnimation* skeleton = actor ? actor->skeletonAnimation.get() : nullptr;
    // An actor with no skeleton assigned falls back to one on its own object.
    if (!skeleton && actor) skeleton = actor->getComponent<engine::SkeletonAnimation>();
    if (skeleton) skeleton->timeScale = timescale;
}

}  // namespace Root
