#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/story/actors/ROOT_MovementGraph.h"
#include "game/story/actors/ROOT_MovementGraphNode.h"
#include "game/story/actors/ROOT_PathTarget.h"

namespace Root::testing_support {

// A movement graph laid out in code: named nodes under one object, links, path targets, then the graph
// component added last, as a scene file's load leaves it (its set-up runs when it is added).
class TestGraph {
public:
    using Node = ROOT_MovementGraphNode;
    using Direction = Node::Direction;

    explicit TestGraph(const std::string& name = "Graph") : m_root(engine::GameObject::create(name)) {}

    engine::GameObject& Root() const { return m_root; }

    Node& Add(const std::string& name, float x, float y, Node::Type type = Node::Type::Normal) {
        engine::GameObject& object = engine::GameObject::create(name, &m_root);
        object.transform().setPosition({x, y, y});
        Node& node = *object.addComponent<Node>();
        node.type = type;
        m_nodes[name] = &node;
        return node;
    }
    Node& operator[](const std::string& name) const { return *m_nodes.at(name); }

    // Links both ways.
    void Link(const std::string& from, Direction dir, const std::string& to,
              Node::TransitionType transition = Node::TransitionType::Normal) {
        (*this)[from].SetNeighbour(dir, &(*this)[to]);
        (*this)[from].SetTransitionTypeTo(dir, transition);
    }

    // A link only from `from`'s side.
    void LinkOneWay(const std::string& from, Direction dir, const std::string& to) {
        (*this)[from].neighbours[static_cast<int>(dir)] = &(*this)[to];
    }

    // Nodes from west to east, `spacing` apart on the x axis, each linked to the next.
    void Row(std::initializer_list<std::string> names, float spacing) {
        const std::string* previous = nullptr;
        float x = 0;
        for (const std::string& name : names) {
            Add(name, x, 0);
            if (previous) Link(*previous, Direction::E, name);
            previous = &name;
            x += spacing;
        }
    }

    // Columns "A", "B" ... and rows "1", "2" ... upward: "B1" is the second node of the bottom row.
    void Grid(int columns, int rows, float spacing) {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Add(CellName(column, row), column * spacing, row * spacing);
                if (column > 0) Link(CellName(column - 1, row), Direction::E, CellName(column, row));
                if (row > 0) Link(CellName(column, row - 1), Direction::N, CellName(column, row));
            }
        }
    }
    static std::string CellName(int column, int row) {
        return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
    }

    ROOT_PathTarget& Target(const std::string& name, const std::string& node) {
        ROOT_PathTarget& target = *engine::GameObject::create(name).addComponent<ROOT_PathTarget>();
        target.node = &(*this)[node];
        return target;
    }

    ROOT_MovementGraph& Build() {
        m_graph = m_root.addComponent<ROOT_MovementGraph>();
        return *m_graph;
    }
    ROOT_MovementGraph& Graph() const { return *m_graph; }

    const std::map<std::string, Node*>& Nodes() const { return m_nodes; }

private:
    engine::GameObject& m_root;
    std::map<std::string, Node*> m_nodes;
    ROOT_MovementGraph* m_graph = nullptr;
};

// A fresh game state, a loop and an empty graph for each test.
class MovementGraphTest : public ::testing::Test {
protected:
    using Node = ROOT_MovementGraphNode;
    using Direction = Node::Direction;
    using Type = Node::Type;
    using Transition = Node::TransitionType;

    ScopedGameState state{"movement-graph"};
    engine::Loop loop;
    TestGraph graph;

    static engine::Vector3 At(const engine::Component& component) { return component.transform().position(); }
};

}  // namespace Root::testing_support
