#include "game/data/sheets/RandomExpr.h"

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace Root {

namespace {

const RandomExpr::Children kNoChildren;

}  // namespace

RandomExpr::RandomExpr(Content content, float weight)
    : _content(std::move(content)), _baseWeight(weight), _weight(weight) {}

const RandomExpr::Children& RandomExpr::GetChildren() const {
    const auto* children = std::get_if<Children>(&_content);
    return children ? *children : kNoChildren;
}

const RandomExpr* RandomExpr::GetInner() const {
    const auto* inner = std::get_if<Inner>(&_content);
    return inner ? inner->get() : nullptr;
}

void RandomExpr::Add(RandomExpr child) {
    if (auto* children = std::get_if<Children>(&_content)) children->push_back(std::move(child));
}

void RandomExpr::Normalize(float sum) {
    if (sum != 0) _weight = _baseWeight / sum;
    // An inner node is a tree of its own: its children still need their shares.
    if (auto* inner = std::get_if<Inner>(&_content)) {
        if (*inner) (*inner)->Normalize(0);
        return;
    }
    auto* children = std::get_if<Children>(&_content);
    if (!children) return;
    float total = 0;
    for (const RandomExpr& child : *children) total += child._baseWeight;
    for (RandomExpr& child : *children) child.Normalize(total);
}

std::optional<std::string> RandomExpr::Random(engine::Random& random) const {
    if (const auto* leaf = std::get_if<std::string>(&_content)) return *leaf;
    if (const RandomExpr* inner = GetInner()) return inner->Random(random);
    if (GetChildren().empty()) return std::nullopt;
    return ChildFor(random.value())->Random(random);
}

const RandomExpr* RandomExpr::ChildFor(float v) const {
    const Children& children = GetChildren();
    if (children.empty()) return nullptr;
    float running = 0;
    for (const RandomExpr& child : children) {
        running += child._weight;
        if (running >= v) return &child;
    }
    // Weights summing short of v (all 0, or float rounding just under 1) fall to the last child.
    return &children.back();
}

void RandomExpr::GetAll(std::vector<std::string>& list) const {
    if (const auto* leaf = std::get_if<std::string>(&_content)) {
        if (std::find(list.begin(), list.end(), *leaf) == list.end()) list.push_back(*leaf);
        return;
    }
    if (const RandomExpr* inner = GetInner()) {
        inner->GetAll(list);
        return;
    }
    for (const RandomExpr& child : GetChildren()) child.GetAll(list);
}

std::string RandomExpr::ToString() const {
    std::string text;
    if (const auto* leaf = std::get_if<std::string>(&_content)) {
        text = *leaf;
    } else if (const RandomExpr* inner = GetInner()) {
        text = inner->ToString();
    } else {
        std::vector<std::string> parts;
        for (const RandomExpr& child : GetChildren()) parts.push_back(child.ToString());
        text = "(" + engine::join(parts, " ") + ")";
    }
    if (_weight == 1) return text;
    return engine::formatShortest(_weight) + "*" + text;
}

}  // namespace Root
