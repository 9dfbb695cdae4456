#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Merge {

// The groups a hint can show, by piece id, in the order their ids first appear on the board.
template <class Node>
using MRG_HintGroupList = std::vector<std::pair<std::string, std::vector<Node*>>>;

// What the group search needs to know of one cell that holds a piece.
template <class Node>
struct MRG_HintCell {
    Node* node = nullptr;
    std::string id;
    bool interactable = false;  // a producer, an orb or a coin: tapping it is a move
    bool neverMerges = false;   // last of its chain with no exceptional merge
    bool movable = false;
    bool lockedOrRocked = false;
};

// The group search of the hints, apart from the board so that it can be checked on plain cells.
// `looseSearch(node, movable)` is the merge rule's loose group search from a locked or rocked node;
// `lockedOrRocked(node)` tells the blocked members it returns from the gaps it crossed.
template <class Node, class LooseSearch, class LockedOrRocked>
MRG_HintGroupList<Node> FindHintGroups(const std::vector<MRG_HintCell<Node>>& cells, LooseSearch&& looseSearch,
                                       LockedOrRocked&& lockedOrRocked) {
    constexpr std::size_t minGroup = 3;
    std::vector<std::pair<std::string, std::vector<const MRG_HintCell<Node>*>>> byId;
    for (const MRG_HintCell<Node>& cell : cells) {
        auto it = std::find_if(byId.begin(), byId.end(), [&](const auto& entry) { return entry.first == cell.id; });
        if (it == byId.end()) it = byId.insert(byId.end(), {cell.id, {}});
        it->second.push_back(&cell);
    }

    MRG_HintGroupList<Node> found;
    for (const auto& [id, group] : byId) {
        const MRG_HintCell<Node>& first = *group.front();
        if (!first.interactable && first.neverMerges) continue;
        const auto movable = static_cast<int>(std::count_if(group.begin(), group.end(), [](const auto* c) { return c->movable; }));
        if (movable == 0) continue;

        std::vector<Node*> list;
        const auto add = [&list](Node* node) {
            if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
        };
        if (first.interactable) {
            for (const auto* cell : group) {
                if (cell->movable) list.push_back(cell->node);
            }
            found.emplace_back(id, list);
        }
        if (group.size() < minGroup) continue;

        for (const auto* cell : group) {
            if (!cell->lockedOrRocked) {
                add(cell->node);
                continue;
            }
            const std::vector<Node*> members = looseSearch(cell->node, movable);
            if (members.size() < minGroup) continue;
            const auto blocked = std::count_if(members.begin(), members.end(), [&](Node* m) { return lockedOrRocked(m); });
            if (movable < 2 && blocked < 2) continue;
            for (Node* member : members) {
                if (lockedOrRocked(member)) add(member);
            }
        }
        // An interactable kind's entry is its list, whatever it grew to.
        if (first.interactable) found.back().second = std::move(list);
        else if (list.size() >= minGroup) found.emplace_back(id, std::move(list));
    }
    return found;
}

}  // namespace Merge
