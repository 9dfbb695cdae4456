#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"

namespace Root {

class ROOT_PathTarget;

// The graph of the nodes under its object. It knows each node's incoming edges and builds, once per
// destination node, the guide tree walkers follow: for each node that can reach it, where to step and
// how far it still is.
class ROOT_MovementGraph : public engine::Component {
public:
    using Node = ROOT_MovementGraphNode;
    using Direction = ROOT_MovementGraphNode::Direction;

    struct Edge {
        engine::Ptr<Node> from;
        engine::Ptr<Node> to;
        Direction dir = Direction::N;  // from `from` to `to`
        float length = 0;
    };
    struct Guide {
        Direction dir = Direction::N;  // the step to take from this node
        float distance = 0;            // what is left to the destination
    };
    // Every node that can reach the destination; the destination itself maps to no guide.
    using GuideTree = std::map<const Node*, std::optional<Guide>>;

    // Edges, then the guide trees of the active path targets standing on this graph's nodes.
    void Init();
    // Sum of the x and y gaps of the two nodes' positions; depth does not count.
    static float Distance(const Node& a, const Node& b);
    // The guide tree toward the node, built on first request and kept for the graph's life.
    std::shared_ptr<const GuideTree> operator[](const Node& target);
    // Gives the target the guide tree of its node when that node is one of this graph's.
    void SetGuides(ROOT_PathTarget& target);
    // Whether the node is a direct child of this graph's object.
    bool Owns(const Node& node) const;

    const std::vector<Edge>& IncomingEdges(const Node& node) const;

protected:
    void awake() override;

private:
    void CollectEdges();
    std::shared_ptr<const GuideTree> SpreadGuideTree(const Node& target) const;

    std::map<const Node*, std::vector<Edge>> _incomingEdges;
    std::map<const Node*, std::shared_ptr<const GuideTree>> _guideTrees;
};

}  // namespace Root
