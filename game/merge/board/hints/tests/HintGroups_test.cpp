/*
 * Checks FindHintGroups on hand-made cells, without a board, views or managers. Each test lists
 * cells in scan order, gives LooseTable the answers the merge rule would return for chosen
 * starting cells, and compares the ids and member names of the resulting groups. The order of
 * names is part of what is checked, since hints follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/merge/board/hints/MRG_HintGroups.h"

namespace Merge {
namespace {

// Stands in for a board node. The name identifies it in the results, and the flag is what the
// IsBlocked predicate reads.
struct Cell {
    std::string name;
    bool blocked = false;
};

using HintCell = MRG_HintCell<Cell>;

std::vector<std::string> Names(const std::vector<Cell*>& nodes) {
    std::vector<std::string> names;
    for (const Cell* node : nodes) names.push_back(node->name);
    return names;
}

// The flags after the id are, in order: interactable, last level without an exceptional merge,
// movable, blocked. MRG_HintManager fills its cells in the same order.
HintCell Free(Cell& cell, const std::string& id) { return {&cell, id, false, false, true, false}; }
HintCell Blocked(Cell& cell, const std::string& id) {
    // Blocking is recorded twice: the hint cell carries it for the scanned piece, while the
    // predicate sees only the Cell when it judges members of a loose search.
    cell.blocked = true;
    return {&cell, id, false, false, false, true};
}

// The loose search is the merge rule's; here it answers from a table.
struct LooseTable {
    std::vector<std::pair<Cell*, std::vector<Cell*>>> answers;
    std::vector<int> movableAsked;
    std::vector<Cell*> operator()(Cell* from, int movable) {
        // Recorded before the lookup, so searches without an answer are noted too. A starting cell
        // that is not in the table gives an empty group.
        movableAsked.push_back(movable);
        for (const auto& [node, members] : answers) {
            if (node == from) return members;
        }
        return {};
    }
};

auto IsBlocked = [](const Cell* cell) { return cell->blocked; };

// The seed bag is scanned second, yet its group comes after the whole flower group, because
// flower1 appeared first. It also forms a group alone, where plain pieces need more.
TEST(HintGroups, GroupsFollowTheFirstAppearanceOfTheirIdsAndATappablePieceIsAlwaysAGroup) {
    Cell a{"a"}, b{"b"}, c{"c"}, p{"p"};
    LooseTable loose;
    const auto groups = FindHintGroups<Cell>(
        std::vector<HintCell>{Free(a, "flower1"), {&p, "seedbag", true, false, true, false}, Free(b, "flower1"),
                              Free(c, "flower1")},
        loose, IsBlocked);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, "flower1");
    EXPECT_EQ(Names(groups[0].second), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(groups[1].first, "seedbag");
    EXPECT_EQ(Names(groups[1].second), (std::vector<std::string>{"p"}));
}

// The table is empty, so the two blocked pieces get no help from a loose search. The last-level
// well survives alone because it is interactable, which the three "top" pieces are not.
TEST(HintGroups, PiecesThatCanNeverMoveOrMergeGiveNoGroup) {
    Cell a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"}, f{"f"}, g{"g"}, h{"h"};
    LooseTable loose;
    const auto last = [](Cell& cell, bool interactable) { return HintCell{&cell, "top", interactable, true, true, false}; };
    // Three last-level plain pieces; two free pieces; only blocked ones; a last-level producer stays.
    const auto groups = FindHintGroups<Cell>(
        std::vector<HintCell>{last(a, false), last(b, false), last(c, false), Free(d, "pair"), Free(e, "pair"),
                              Blocked(f, "stuck"), Blocked(g, "stuck"), {&h, "well", true, true, true, false}},
        loose, IsBlocked);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].first, "well");
}

// The members keep scan order (a, locked, b), not the order of the search, and the gap does not
// join. The search runs once, for the blocked cell, and is given 2, which is the number of free
// pieces here.
TEST(HintGroups, ABlockedPieceJoinsWhenTheLooseSearchReachesIt) {
    Cell a{"a"}, b{"b"}, locked{"locked"}, gap{"gap"};
    LooseTable loose;
    loose.answers.push_back({&locked, {&locked, &gap, &a}});
    const auto groups = FindHintGroups<Cell>(
        std::vector<HintCell>{Free(a, "x"), Blocked(locked, "x"), Free(b, "x")}, loose, IsBlocked);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(Names(groups[0].second), (std::vector<std::string>{"a", "locked", "b"}));
    EXPECT_EQ(loose.movableAsked, std::vector<int>{2});
}

// With the answer {l1, l2, gap} two members are blocked, and together with the free piece they
// make a group of three. With {l1, gap, free} only l1 is blocked, and no group comes out although
// the search again returned three members.
TEST(HintGroups, OneFreePieceNeedsTwoBlockedMembersOfTheLooseSearch) {
    struct Case {
        const char* name;
        bool secondMemberBlocked;
        std::size_t groups;
    };
    for (const Case& test : {Case{"two blocked members", true, 1}, Case{"one blocked member", false, 0}}) {
        SCOPED_TRACE(test.name);
        Cell free{"free"}, l1{"l1"}, l2{"l2"}, gap{"gap"};
        LooseTable loose;
        std::vector<HintCell> cells{Free(free, "x"), Blocked(l1, "x"), Blocked(l2, "x")};
        // Without the second blocked member the search reaches only a gap and the free piece.
        if (!test.secondMemberBlocked) loose.answers.push_back({&l1, {&l1, &gap, &free}});
        else loose.answers.push_back({&l1, {&l1, &l2, &gap}});
        const auto groups = FindHintGroups<Cell>(cells, loose, IsBlocked);
        ASSERT_EQ(groups.size(), test.groups);
        if (test.groups) {
            EXPECT_EQ(Names(groups[0].second), (std::vector<std::string>{"free", "l1", "l2"}));
        }
    }
}

// The answer has two members, so the locked piece stays out, and the two free pieces alone are too
// few for a group.
TEST(HintGroups, ALooseSearchOfFewerThanThreeMembersAddsNothing) {
    Cell a{"a"}, b{"b"}, locked{"locked"};
    LooseTable loose;
    loose.answers.push_back({&locked, {&locked, &a}});
    const auto groups = FindHintGroups<Cell>(
        std::vector<HintCell>{Free(a, "x"), Free(b, "x"), Blocked(locked, "x")}, loose, IsBlocked);
    EXPECT_TRUE(groups.empty());
}

// Here the free pieces come first and the blocked one is appended, though it was scanned between
// them; a plain kind keeps scan order instead.
TEST(HintGroups, ATappableKindKeepsItsFreePiecesAndGrowsByTheBlockedOnes) {
    Cell a{"a"}, b{"b"}, locked{"locked"};
    LooseTable loose;
    loose.answers.push_back({&locked, {&locked, &a, &b}});
    const auto coin = [](Cell& cell) { return HintCell{&cell, "coin1", true, false, true, false}; };
    HintCell blocked = Blocked(locked, "coin1");
    // Blocked() builds a cell that is not interactable, but a locked coin is still of a tappable
    // kind: the board scan derives this flag from the object type, whatever the lock.
    blocked.interactable = true;
    const auto groups =
        FindHintGroups<Cell>(std::vector<HintCell>{coin(a), blocked, coin(b)}, loose, IsBlocked);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(Names(groups[0].second), (std::vector<std::string>{"a", "b", "locked"}));
}

}  // namespace
}  // namespace Merge
