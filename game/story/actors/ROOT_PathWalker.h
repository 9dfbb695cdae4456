#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "game/levels/launcher/IPathWalker.h"
#include "game/story/actors/ROOT_Movement.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"

namespace Root {

class ROOT_Actor;
class ROOT_PathTarget;

// Walks its object's actor from node to node of a movement graph toward a path target, one edge at a
// time by the target's guide tree, each edge handed to the object's mover. Customers, workers and
// followers derive from it.
class ROOT_PathWalker : public engine::Component, public IPathWalker {
public:
    using Node = ROOT_MovementGraphNode;

    // The node it stands on, or the one it left.
    Node* Previous() const { return _previous.get(); }
    // The node it heads to; equal to Previous while it stands on a node.
    Node* NextNode() const { return _nextNode.get(); }
    // The node it stands on; null between nodes.
    Node* Current() const;
    // Places the walker (SetNodes(node, node) stands it on the node) and drops the walk without a call.
    void SetNodes(Node* previous, Node* next);

    ROOT_PathTarget* GetCurrentTarget() const { return _currTarget.get(); }
    ROOT_PathTarget* InitTarget() const { return _initTarget.get(); }
    ROOT_Actor* Actor() const { return _actor.get(); }
    ROOT_Movement* Movement() const { return _movement.get(); }
    // Whether its actor updates it after each frame.
    bool IsActive() const { return _isActive; }

    virtual bool IsFreezable() const { return true; }
    // Accepts a walk to a target on the same graph as NextNode; it starts at the next update. An empty
    // animation name takes the target's default walk, and parameters alone apply to that walk. A refused
    // walk calls onFailure and keeps the earlier target. A walk that meets a dead end, or a walker without
    // a mover, ends on the target's node at once.
    virtual void WalkTo(ROOT_PathTarget* target, std::function<void()> onSuccess = {},
                        std::function<void()> onFailure = {}, bool useStorySpeed = false,
                        const std::string& animationName = "");
    // The walk's step: called after each frame while active, and at the end of each edge.
    virtual void OnUpdate();
    // The per-frame step for whoever drives the walker (the mode's gameplay, a story event): however many
    // drive it, it steps once a frame.
    void StepOncePerFrame();
    virtual void Idle();
    // Stops the mover and drops the walk without a call; mid-edge the walker is left between nodes.
    virtual void Halt();
    // Puts the object on the node it stands on.
    void MoveToCurrentTarget();

    void Freeze() override;
    void Resume() override;

protected:
    void start() override;
    void ManageMovement();
    // Hands one edge to the mover.
    virtual void RequestMove(const ROOT_Movement::Parameters& parameters);
    void SetIsActive(bool active) { _isActive = active; }
    void SetInitTarget(ROOT_PathTarget* target);

    engine::Ptr<ROOT_PathTarget> _currTarget;
    engine::Ptr<ROOT_Movement> _movement;

private:
    using Direction = ROOT_MovementGraphNode::Direction;

    // The edge's end: the walker stands on the node and goes on in the same frame.
    void EndEdge();
    // Raises the arrival, drops the walk, then calls back: a walk started in the callback stays.
    void ReachTarget(ROOT_PathTarget& target);
    // A dead end: the walker is put on the goal and the walk is dropped before the failure call, so a walk
    // started in that call stays.
    void FailWalk(Node* goal);
    // Stands the walker on the node, its object on the node's position.
    void PlaceOn(Node& node);
    void ClearTarget();
    // The actor's skeletal animation speed, 0 while frozen.
    void SetActorTimescale(float timescale);

    long _steppedFrame = -1;
    engine::Ptr<Node> _previous;
    engine::Ptr<Node> _nextNode;
    engine::Ptr<ROOT_PathTarget> _initTarget;
    engine::Ptr<ROOT_Actor> _actor;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;
    bool _useStorySpeed = false;
    std::string _animationName;
    bool _isActive = false;
};

}  // namespace Root
