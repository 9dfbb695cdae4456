/*
 * Turns the links between nodes into guide trees that tell walkers which way to step. Init
 * collects the edges, filed under the node each one leads to, then hands trees to the path targets
 * it finds. operator[] builds a tree the first time a destination is asked for and caches it, so
 * targets on the same node share one. CollectEdges empties that cache, so trees requested later
 * match the new edges.
 */
#include "game/story/actors/ROOT_MovementGraph.h"

#include <cmath>

#include "engine/core/find.h"
#include "engine/core/transform.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/story/actors/ROOT_PathTarget.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MovementGraph, engine::Component)

void ROOT_MovementGraph::awake() { Init(); }

void ROOT_MovementGraph::Init() {
    // Edges must come first: CollectEdges clears the tree cache, and SetGuides builds trees from
    // the collected edges.
    CollectEdges();
    for (ROOT_PathTarget* target : engine::findObjectsOfType<ROOT_PathTarget>()) SetGuides(*target);
}

float ROOT_MovementGraph::Distance(const Node& a, const Node& b) {
    const engine::Vector3 pa = a.transform().position();
    const engine::Vector3 pb = b.transform().position();
    return std::abs(pa.x - pb.x) + std::abs(pa.y - pb.y);
}

std::shared_ptr<const ROOT_MovementGraph::GuideTree> ROOT_MovementGraph::operator[](const Node& target) {
    std::shared_ptr<const GuideTree>& tree = _guideTrees[&target];
    if (!tree) tree = SpreadGuideTree(target);
    return tree;
}

void ROOT_MovementGraph::SetGuides(ROOT_PathTarget& target) {
    const Node* node = target.node.get();
    // Skipping nodes of other graphs lets several graphs run Init without replacing one another's
    // trees.
    if (node && Owns(*node)) target.SetGuides((*this)[*node]);
}

bool ROOT_MovementGraph::Owns(const Node& node) const { return node.transform().parent() == &transform(); }

const std::vector<ROOT_MovementGraph::Edge>& ROOT_MovementGraph::IncomingEdges(const Node& node) const {
    static const std::vector<Edge> none;
    auto found = _incomingEdges.find(&node);
    return found == _incomingEdges.end() ? none : found->second;
}

void ROOT_MovementGraph::CollectEdges() {
    _incomingEdges.clear();
    _guideTrees.clear();
    const std::vector<Node*> nodes = getComponentsInChildren<Node>();
    // Gives every node an entry, even one without incoming edges, so that a failed lookup below
    // means the neighbour lies outside this graph.
    for (const Node* node : nodes) _incomingEdges[node];
    for (Node* from : nodes) {
        for (Direction dir : Node::Directions) {
            Node* to = from->Neighbour(dir);
            if (!to) continue;
            auto incoming = _incomingEdges.find(to);
            if (incoming != _incomingEdges.end()) {
                incoming->second.push_back({from, to, dir, Distance(*from, *to)});
            } else if (ROOT_DebugManager* debug = Managers::DebugManager()) {
                debug->LogError("Node " + to->name() + " is not in the same graph as " + from->name());
            }
        }
    }
}

// Shortest routes toward the target, walking edges backwards from it in order of route length. Routes of
// equal length are all kept, first queued first, so every node of a regular grid gets its guide.
std::shared_ptr<const ROOT_MovementGraph::GuideTree> ROOT_MovementGraph::SpreadGuideTree(const Node& target) const {
    auto guides = std::make_shared<GuideTree>();
    (*guides)[&target] = std::nullopt;
    std::multimap<float, Edge> queue;
    const auto distanceOf = [&](const Node* node) {
        // at() relies on each queued edge ending at a node already in the tree; the target holds
        // no guide and counts as 0.
        const std::optional<Guide>& guide = guides->at(node);
        return guide ? guide->distance : 0.0f;
    };
    for (const Edge& edge : IncomingEdges(target)) queue.emplace(edge.length, edge);
    while (!queue.empty()) {
        // Copied, since the erase on the next line destroys the queue's element.
        const auto [key, edge] = *queue.begin();
        queue.erase(queue.begin());
        const Node* from = edge.from.get();
        const Node* to = edge.to.get();
        // The target must be skipped here: its entry is empty, and the comparison below
        // dereferences the entry it finds.
        if (!from || !to || from == &target) continue;
        const float distance = edge.length + distanceOf(to);
        auto known = guides->find(from);
        if (known != guides->end()) {
            if (distance < known->second->distance) known->second = Guide{edge.dir, distance};
            continue;
        }
        guides->emplace(from, Guide{edge.dir, distance});
        // The key is the route length so far. With B 2 away from the target and C 3 away from B,
        // C's edge is queued at 2 + 3 = 5, and C's guide points to B with distance 5.
        for (const Edge& next : IncomingEdges(*from)) queue.emplace(key + next.length, next);
    }
    return guides;
}

}  // namespace Root
