#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/random.h"

namespace Root {

// A tree of weighted choices: drawing picks one leaf, at each level a child with probability
// proportional to its weight among its siblings. Level content (customers, orders) is drawn this way.
class RandomExpr {
public:
    using Children = std::vector<RandomExpr>;
    // A node holding another node: what a one-member list parses to.
    using Inner = std::shared_ptr<RandomExpr>;
    // A leaf's outcome, a group's children in order, or an inner node.
    using Content = std::variant<std::string, Children, Inner>;

    RandomExpr(Content content, float weight);

    // The weight as written.
    float BaseWeight() const { return _baseWeight; }
    // The node's share among its siblings once normalised; BaseWeight until then.
    float Weight() const { return _weight; }

    bool IsGroup() const { return std::holds_alternative<Children>(_content); }
    // A group's children; empty for any other node.
    const Children& GetChildren() const;
    // The node held by an inner-node wrapper, else nullptr.
    const RandomExpr* GetInner() const;

    // Appends a child to a group; does nothing on any other node.
    void Add(RandomExpr child);
    // Weight = BaseWeight / sum unless sum is 0; a group's children get their shares of the group.
    void Normalize(float sum);

    // A drawn outcome: none for a group without children.
    std::optional<std::string> Random(engine::Random& random = engine::Random::shared()) const;
    // The child a group's draw of v (0..1) picks: the first whose running weight reaches v, else the
    // last; nullptr for a node without children.
    const RandomExpr* ChildFor(float v) const;
    // Adds every distinct leaf outcome under the node, in order.
    void GetAll(std::vector<std::string>& list) const;

    // A leaf's text, or a group's children in parentheses; prefixed by the weight and "*" unless it is 1.
    std::string ToString() const;

private:
    Content _content;
    float _baseWeight;
    float _weight;
};

}  // namespace Root
