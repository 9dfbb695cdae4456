/*
 * Checks how a graph node links to its neighbours in the four directions and what linking does to
 * positions. The tests add nodes, set links through SetNeighbour or straight in the neighbours
 * array, then read back links and coordinates. SetNeighbour updates the other node's back link and
 * lines up two corridors, while ValidateNeighbour judges a link that already exists and may remove
 * it or straighten the neighbour.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/story/tests/MovementGraphTestSupport.h"

namespace Root {
namespace {

using testing_support::TestGraph;

using MovementGraphNodeTest = testing_support::MovementGraphTest;

TEST_F(MovementGraphNodeTest, OppositeDirections) {
    const struct {
        Direction d;
        Direction opposite;
    } cases[] = {{Direction::N, Direction::S}, {Direction::E, Direction::W}, {Direction::S, Direction::N},
                 {Direction::W, Direction::E}};
    for (const auto& c : cases) EXPECT_EQ(Node::Opposite(c.d), c.opposite);
}

TEST_F(MovementGraphNodeTest, NeighboursByNumberStayInRange) {
    Node& a = graph.Add("A", 0, 0);
    Node& b = graph.Add("B", 0, 1);
    a.SetNeighbour(Direction::N, &b);
    EXPECT_EQ(a.Neighbour(0), &b);
    EXPECT_EQ(a[Direction::N], &b);
    // Valid numbers run from 0 to 3, so -1 and 4 are the nearest misses at both ends and must give
    // null, not a read outside the array.
    EXPECT_EQ(a.Neighbour(-1), nullptr);
    EXPECT_EQ(a.Neighbour(4), nullptr);
}

TEST_F(MovementGraphNodeTest, LinkingKeepsBothSidesInStep) {
    Node& a = graph.Add("A", 0, 0);
    Node& b = graph.Add("B", 1, 0);
    Node& c = graph.Add("C", 2, 0);
    a.SetNeighbour(Direction::E, &b);
    EXPECT_EQ(b[Direction::W], &a);

    a.SetNeighbour(Direction::E, &c);
    EXPECT_EQ(c[Direction::W], &a);
    EXPECT_EQ(b[Direction::W], nullptr) << "the replaced neighbour forgets its back link";

    a.SetNeighbour(Direction::E, nullptr);
    EXPECT_EQ(a[Direction::E], nullptr);
    EXPECT_EQ(c[Direction::W], &a) << "clearing touches only this side";
}

TEST_F(MovementGraphNodeTest, CorridorsLineTheirNeighboursUp) {
    const struct {
        const char* name;
        Type own;
        Type other;
        Direction dir;
        engine::Vector3 otherAt;
        engine::Vector3 expected;
    } cases[] = {
        {"wide link takes the row", Type::Corridor, Type::Corridor, Direction::E, {3, 0.5f, 7}, {3, 0, 0}},
        {"tall link takes the column", Type::Corridor, Type::Corridor, Direction::N, {0.5f, 3, 3}, {0, 3, 3}},
        {"one corridor moves nothing", Type::Corridor, Type::Normal, Direction::E, {3, 0.5f, 7}, {3, 0.5f, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGraph local;
        Node& own = local.Add("Own", 0, 0, c.own);
        own.transform().setPosition({0, 0, 0});
        Node& other = local.Add("Other", 0, 0, c.other);
        other.transform().setPosition(c.otherAt);
        own.SetNeighbour(c.dir, &other);
        // With the own node at the origin, an east link between corridors replaces the neighbour's
        // y and z, while a north link replaces only its x.
        EXPECT_EQ(At(other), c.expected);
    }
}

TEST_F(MovementGraphNodeTest, AWrongSideLinkIsRemovedOnBothSides) {
    Node& a = graph.Add("A", 0, 0);
    Node& below = graph.Add("Below", 0, -1);
    // Below stands at y -1 yet is linked as the north neighbour of a node at y 0; SetNeighbour
    // accepts that, and validation drops it.
    a.SetNeighbour(Direction::N, &below);
    a.ValidateNeighbour(Direction::N);
    EXPECT_EQ(a[Direction::N], nullptr);
    EXPECT_EQ(below[Direction::S], nullptr);

    Node& above = graph.Add("Above", 0, 1);
    a.SetNeighbour(Direction::N, &above);
    a.ValidateNeighbour(Direction::N);
    EXPECT_EQ(a[Direction::N], &above) << "a link on the right side stays";
    EXPECT_EQ(above[Direction::S], &a);
}

TEST_F(MovementGraphNodeTest, ACorridorStraightensItsNeighbourWhileValidating) {
    Node& a = graph.Add("A", 0, 0, Type::Corridor);
    a.transform().setPosition({0, 0, 0});
    Node& east = graph.Add("East", 0, 0);
    east.transform().setPosition({2, 0.3f, 0.3f});
    // Written straight into the array, so SetNeighbour takes no part and the move to {2, 0, 0} has
    // to come from ValidateNeighbour.
    a.neighbours[static_cast<int>(Direction::E)] = &east;
    a.ValidateNeighbour(Direction::E);
    EXPECT_EQ(a[Direction::E], &east);
    EXPECT_EQ(At(east), (engine::Vector3{2, 0, 0}));
}

}  // namespace
}  // namespace Root
