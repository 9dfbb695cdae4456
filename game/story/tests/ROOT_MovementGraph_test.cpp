/*
 * Checks the guides that a movement graph works out for its path targets: for a node, the
 * direction of the next step toward the target and the length still to walk. A typical test adds
 * and links nodes, creates targets, calls Build and then queries a target; a target that gets its
 * node after Build needs SetGuides. Other tests look at the collected edges, the distance measure,
 * the sorting by distance, and a graph that comes from a scene file without a call to Build in the
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/find.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/tests/MovementGraphTestSupport.h"

namespace Root {
namespace {

using testing_support::TestGraph;

class MovementGraphTest : public testing_support::MovementGraphTest {
protected:
    // Steps along the target's guides from the node; the distance walked, or none when a guide is missing
    // or the walk goes on for longer than the graph has nodes.
    std::optional<float> FollowGuides(const ROOT_PathTarget& target, const ROOT_MovementGraphNode& start) const {
        const ROOT_MovementGraphNode* at = &start;
        float walked = 0;
        // A route without repeats takes at most one step fewer than there are nodes, so running
        // out of steps means the guides go in a circle. The limit turns that into a missing result
        // instead of an endless loop.
        for (size_t steps = 0; steps <= graph.Nodes().size(); ++steps) {
            // Tested before asking for a guide, because the target's own node has none and must
            // come out as 0 walked.
            if (at == target.node.get()) return walked;
            const std::optional<Direction> dir = target.Guide(*at);
            if (!dir) return std::nullopt;
            const ROOT_MovementGraphNode* next = at->Neighbour(*dir);
            if (!next) return std::nullopt;
            walked += ROOT_MovementGraph::Distance(*at, *next);
            at = next;
        }
        return std::nullopt;
    }
};

TEST_F(MovementGraphTest, AStraightCorridorGuidesTheFarNodeTowardTheTarget) {
    graph.Row({"A", "B", "C"}, 1.2f);
    ROOT_PathTarget& door = graph.Target("Door", "A");
    graph.Build();

    EXPECT_EQ(door.Guide(graph["C"]), Direction::W);
    // C is two links of 1.2 away, hence 2.4, compared with a tolerance because 1.2 has no exact
    // float. The fallback of -1 makes a missing distance fail the check.
    EXPECT_NEAR(door.GuideDistance(graph["C"]).value_or(-1), 2.4f, 1e-5f);
    EXPECT_EQ(door.Guide(graph["B"]), Direction::W);
    EXPECT_NEAR(door.GuideDistance(graph["B"]).value_or(-1), 1.2f, 1e-5f);
    EXPECT_EQ(door.Guide(graph["A"]), std::nullopt) << "the target's own node has no guide";
}

TEST_F(MovementGraphTest, EveryNodeOfARegularGridGetsAShortestGuide) {
    // Equal route lengths abound on a grid: none of them may cost a node its guide.
    graph.Grid(4, 3, 1.0f);
    for (const std::string corner : {"A1", "D3", "B2"}) {
        SCOPED_TRACE(corner);
        ROOT_PathTarget& target = graph.Target("To" + corner, corner);
        // Build serves the target that exists when it runs; the two later ones are created on a
        // finished graph and get their guides through SetGuides, so both ways are covered.
        if (corner == "A1") graph.Build();
        else graph.Graph().SetGuides(target);
        for (const auto& [name, node] : graph.Nodes()) {
            SCOPED_TRACE(name);
            // On a full grid the shortest route equals the horizontal plus the vertical offset:
            // opposite corners of 4 by 3 nodes at spacing 1 are 3 + 2 = 5 apart.
            const float manhattan = ROOT_MovementGraph::Distance(*node, *target.node);
            EXPECT_NEAR(FollowGuides(target, *node).value_or(-1), manhattan, 1e-5f);
            if (node != target.node.get()) {
                EXPECT_NEAR(target.GuideDistance(*node).value_or(-1), manhattan, 1e-5f);
            }
        }
    }
}

TEST_F(MovementGraphTest, TheGuideTakesTheShorterOfTwoRoutes) {
    // X reaches T straight west (2) or round through Y and Z (1 + 2 + 1).
    graph.Add("T", 0, 0);
    graph.Add("X", 2, 0);
    graph.Add("Y", 2, 1);
    graph.Add("Z", 0, 1);
    graph.Link("X", Direction::W, "T");
    graph.Link("X", Direction::N, "Y");
    graph.Link("Y", Direction::W, "Z");
    graph.Link("Z", Direction::S, "T");
    ROOT_PathTarget& target = graph.Target("Target", "T");
    graph.Build();
    EXPECT_EQ(target.Guide(graph["X"]), Direction::W);
    EXPECT_FLOAT_EQ(target.GuideDistance(graph["X"]).value_or(-1), 2);
    EXPECT_EQ(target.Guide(graph["Z"]), Direction::S);
}

TEST_F(MovementGraphTest, OneWayLinksAreWalkedOnlyTheirWay) {
    graph.Add("A", 0, 0);
    graph.Add("B", 1, 0);
    graph.LinkOneWay("A", Direction::E, "B");
    ROOT_PathTarget& toA = graph.Target("ToA", "A");
    ROOT_PathTarget& toB = graph.Target("ToB", "B");
    graph.Build();
    EXPECT_EQ(toB.Guide(graph["A"]), Direction::E);
    // Capturing starts after the lookup that succeeds, so the message can only come from asking
    // about B, which has no link leading back to A.
    engine::LogCapture log;
    EXPECT_EQ(toA.Guide(graph["B"]), std::nullopt);
    EXPECT_EQ(toA.GuideDistance(graph["B"]), std::nullopt);
    EXPECT_TRUE(log.contains("Node: B (ROOT_MovementGraphNode)not found in the guides : ToA (ROOT_PathTarget)"));
}

TEST_F(MovementGraphTest, EdgesComeInTheOrderOfNodesAndDirections) {
    graph.Add("Centre", 0, 0);
    graph.Add("North", 0, 1);
    graph.Add("East", 1, 0);
    graph.Add("West", -1, 0);
    graph.Link("Centre", Direction::N, "North");
    graph.Link("Centre", Direction::E, "East");
    graph.Link("Centre", Direction::W, "West");
    graph.Build();

    std::vector<std::string> from;
    // An edge is listed under the node it leads to, but its direction is the one taken at its
    // start: the node north of Centre comes in by going S. The order follows the one in which the
    // nodes were added.
    for (const ROOT_MovementGraph::Edge& edge : graph.Graph().IncomingEdges(graph["Centre"])) {
        from.push_back(edge.from->name() + " " + engine::enumToName(edge.dir));
    }
    EXPECT_EQ(from, (std::vector<std::string>{"North S", "East W", "West E"}));
    const ROOT_MovementGraph::Edge& out = graph.Graph().IncomingEdges(graph["East"]).at(0);
    EXPECT_EQ(out.from.get(), &graph["Centre"]);
    EXPECT_EQ(out.dir, Direction::E);
    EXPECT_FLOAT_EQ(out.length, 1);
}

TEST_F(MovementGraphTest, ALinkOutOfTheGraphGivesNoEdge) {
    TestGraph other("OtherGraph");
    other.Add("Far", 5, 0);
    graph.Add("A", 0, 0);
    graph["A"].neighbours[static_cast<int>(Direction::E)] = &other["Far"];
    engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    CONSTANTS::SetIF_DEBUG_MODE(true);
    engine::LogCapture log;
    graph.Build();
    EXPECT_TRUE(log.contains("Node Far is not in the same graph as A"));
    EXPECT_TRUE(graph.Graph().IncomingEdges(other["Far"]).empty());
}

TEST_F(MovementGraphTest, DistanceIgnoresDepth) {
    ROOT_MovementGraphNode& a = graph.Add("A", 1, 2);
    ROOT_MovementGraphNode& b = graph.Add("B", -2, 4);
    // Changes b's depth only. The distance stays 3 across plus 2 up = 5, where a straight line
    // would give about 3.6.
    b.transform().setPosition({-2, 4, 40});
    EXPECT_FLOAT_EQ(ROOT_MovementGraph::Distance(a, b), 5);
}

TEST_F(MovementGraphTest, OnlyTargetsOnTheGraphsOwnNodesGetGuides) {
    graph.Add("A", 0, 0);
    // Its parent is node A, not the graph object, so it is a node that the graph does not count as
    // its own.
    ROOT_MovementGraphNode& nested = *engine::GameObject::create("Nested", &graph["A"].gameObject())
                                          .addComponent<ROOT_MovementGraphNode>();
    ROOT_PathTarget& onGraph = graph.Target("OnGraph", "A");
    ROOT_PathTarget& offGraph = *engine::GameObject::create("OffGraph").addComponent<ROOT_PathTarget>();
    offGraph.node = &nested;
    ROOT_PathTarget& later = *engine::GameObject::create("Later").addComponent<ROOT_PathTarget>();
    // The target called later has no node at this point, so it gets its guides only below, once
    // the node is set and SetGuides is called.
    graph.Build();

    EXPECT_TRUE(onGraph.HasGuides());
    EXPECT_FALSE(offGraph.HasGuides());
    graph.Graph().SetGuides(offGraph);
    EXPECT_FALSE(offGraph.HasGuides());
    later.node = &graph["A"];
    graph.Graph().SetGuides(later);
    EXPECT_TRUE(later.HasGuides());
    EXPECT_EQ(graph.Graph()[graph["A"]], graph.Graph()[graph["A"]]) << "a guide tree is built once";
}

TEST_F(MovementGraphTest, ATargetWithoutGuidesSaysSo) {
    graph.Add("A", 0, 0);
    ROOT_PathTarget& lost = *engine::GameObject::create("Lost").addComponent<ROOT_PathTarget>();
    engine::LogCapture log;
    // The graph is not built and Lost has no node, so there are no guides to search; the lookup
    // must answer none and log the reason.
    EXPECT_EQ(lost.Guide(graph["A"]), std::nullopt);
    EXPECT_TRUE(log.contains("Guides for path target: Lost (ROOT_PathTarget) are null"));
}

TEST_F(MovementGraphTest, UnreachableTargetsSortLast) {
    std::vector<std::optional<float>> distances{std::nullopt, 3.0f, 1.0f, std::nullopt, 2.0f};
    // stable_sort needs a strict weak order, so the comparator must put a missing distance after a
    // present one and treat two missing ones as equal.
    std::stable_sort(distances.begin(), distances.end(), ROOT_PathTarget::NearerGuide);
    EXPECT_EQ(distances, (std::vector<std::optional<float>>{1.0f, 2.0f, 3.0f, std::nullopt, std::nullopt}));
}

TEST_F(MovementGraphTest, AGraphLoadedFromASceneFileGuidesItsTargets) {
    // The arrays are indexed by direction, so slot 1 is E and slot 3 is W. A's transitions stop
    // after E, and the S one is then expected to be Normal. A refers to B before B appears in the
    // text, so a reference can be resolved only once both objects exist.
    const char* text = R"({ "objects": [
        { "name": "SceneGraph", "components": [ { "type": "Root.ROOT_MovementGraph" } ], "children": [
            { "name": "A", "transform": { "position": [0, 0, 0] }, "components": [ { "type": "Root.ROOT_MovementGraphNode",
                "fields": { "type": "Flexible", "neighbours": [ null, { "ref": "SceneGraph/B" } ], "transitionsToNeighbours": [ 0, 1 ] } } ] },
            { "name": "B", "transform": { "position": [1.2, 0, 0] }, "components": [ { "type": "Root.ROOT_MovementGraphNode",
                "fields": { "neighbours": [ null, null, null, { "ref": "SceneGraph/A" } ] } } ] } ] },
        { "name": "Door", "components": [ { "type": "Root.ROOT_PathTarget",
            "fields": { "node": { "ref": "SceneGraph/A" }, "workDirection": "E", "defaultAnimation": "run" } } ] } ] })";
    engine::SceneManager::registerBuilder("graph_scene", [text](engine::Scene& scene) {
        engine::SceneFile::build(scene, text, "graph_scene.json");
    });
    engine::LogCapture log;
    ASSERT_NE(engine::SceneManager::loadSceneAsync("graph_scene"), nullptr);
    // Gives the loaded scene a frame to run. The test does not call Build, so the guide checked at
    // the end has to come from the scene's own start.
    loop.tick(0.25);
    // Builders are registered by name outside the fixture, so this one is removed before the
    // ASSERT on the found objects, which could leave the test early.
    engine::SceneManager::unregisterBuilder("graph_scene");
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    engine::GameObject* aObject = engine::findObject("SceneGraph/A");
    engine::GameObject* bObject = engine::findObject("SceneGraph/B");
    engine::GameObject* doorObject = engine::findObject("Door");
    ASSERT_TRUE(aObject && bObject && doorObject);
    auto* a = aObject->getComponent<ROOT_MovementGraphNode>();
    auto* b = bObject->getComponent<ROOT_MovementGraphNode>();
    auto* door = doorObject->getComponent<ROOT_PathTarget>();
    EXPECT_EQ(a->type, Type::Flexible);
    EXPECT_EQ(a->Neighbour(Direction::E), b);
    EXPECT_EQ(a->GetTransitionTypeTo(Direction::E), ROOT_MovementGraphNode::TransitionType::Teleport);
    EXPECT_EQ(a->GetTransitionTypeTo(Direction::S), ROOT_MovementGraphNode::TransitionType::Normal);
    EXPECT_EQ(door->workDirection, Direction::E);
    EXPECT_EQ(door->defaultAnimation, "run");
    EXPECT_EQ(door->Guide(*b), Direction::W);
}

}  // namespace
}  // namespace Root
