/*
 * Keeps each node's links in arrays indexed by direction and edits them together with the nodes'
 * positions. SetNeighbour writes both ends of a new link, while ValidateNeighbour takes out links
 * that contradict where the nodes stand. Both use Opposite to find the other end's slot and LineUp
 * to move a neighbour into line with a corridor node. Positions are compared with y growing to the
 * north and x to the east.
 */
#include "game/story/actors/ROOT_MovementGraphNode.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MovementGraphNode, engine::Component)

namespace {

using Direction = ROOT_MovementGraphNode::Direction;

int Index(Direction d) { return static_cast<int>(d); }

bool IsNorthSouth(Direction d) { return d == Direction::N || d == Direction::S; }

// Whether a neighbour at `other` lies on the far side of `own` from where d points.
bool OnWrongSide(engine::Vector3 own, engine::Vector3 other, Direction d) {
    switch (d) {
        case Direction::N: return other.y < own.y;
        case Direction::S: return other.y > own.y;
        case Direction::E: return other.x < own.x;
        case Direction::W: return other.x > own.x;
    }
    return false;
}

// A corridor keeps v on the row (vertical link: column) of `node`.
void LineUp(const ROOT_MovementGraphNode& node, ROOT_MovementGraphNode& v, bool onRow) {
    engine::Vector3 own = node.transform().position();
    engine::Vector3 moved = v.transform().position();
    if (onRow) {
        // Depth is matched along a row only; a vertical link changes x and leaves y and z alone.
        moved.y = own.y;
        moved.z = own.z;
    } else {
        moved.x = own.x;
    }
    v.transform().setPosition(moved);
}

}  // namespace

ROOT_MovementGraphNode* ROOT_MovementGraphNode::Neighbour(Direction d) const { return neighbours[Index(d)].get(); }

ROOT_MovementGraphNode* ROOT_MovementGraphNode::Neighbour(int d) const {
    if (d < 0 || d >= DirCount) return nullptr;
    return neighbours[d].get();
}

void ROOT_MovementGraphNode::SetNeighbour(Direction d, ROOT_MovementGraphNode* v) {
    ROOT_MovementGraphNode* old = Neighbour(d);
    if (old == v) return;
    if (!v) {
        neighbours[Index(d)] = nullptr;
        return;
    }
    const Direction back = Opposite(d);
    // The old neighbour's back link is cleared only if it still points here, as it may already
    // belong to another node.
    if (old && old->Neighbour(back) == this) old->neighbours[Index(back)] = nullptr;
    neighbours[Index(d)] = v;
    v->neighbours[Index(back)] = this;
    if (type != Type::Corridor || v->type != Type::Corridor) return;
    const engine::Vector3 gap = v->transform().position() - transform().position();
    // The larger gap picks the axis: (3, 1) puts v on this node's row, (2, 2) on its column, since
    // a tie is not greater.
    LineUp(*this, *v, std::abs(gap.x) > std::abs(gap.y));
}

ROOT_MovementGraphNode::TransitionType ROOT_MovementGraphNode::GetTransitionTypeTo(Direction d) const {
    return transitionsToNeighbours[Index(d)];
}

void ROOT_MovementGraphNode::SetTransitionTypeTo(Direction d, TransitionType transition) {
    transitionsToNeighbours[Index(d)] = transition;
}

ROOT_MovementGraphNode::Direction ROOT_MovementGraphNode::Opposite(Direction d) {
    // Works because opposite directions are numbered two apart: 3 gives 5 % 4 = 1.
    return static_cast<Direction>((Index(d) + 2) % DirCount);
}

void ROOT_MovementGraphNode::ValidateNeighbour(Direction d) {
    ROOT_MovementGraphNode* node = this;
    // Each pass either returns or clears one link, so the loop ends. If A's N neighbour B is below
    // it, A's link goes, then B's S link is checked; when that is A, it goes too, and the walk
    // stops at A's now empty N slot.
    while (ROOT_MovementGraphNode* v = node->Neighbour(d)) {
        const engine::Vector3 own = node->transform().position();
        const engine::Vector3 before = v->transform().position();
        if (node->type == Type::Corridor) LineUp(*node, *v, !IsNorthSouth(d));
        if (!OnWrongSide(own, before, d)) return;
        node->neighbours[Index(d)] = nullptr;
        node = v;
        d = Opposite(d);
    }
}

void ROOT_MovementGraphNode::fields(engine::Fields& f) {
    Component::fields(f);
    f("type", type)("neighbours", neighbours)("transitionsToNeighbours", transitionsToNeighbours);
}

}  // namespace Root
