#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"
#include "engine/data/array_codec.h"
#include "engine/data/enums.h"
#include "game/story/actors/MovementDirection.h"

namespace Root {

// One place of a movement graph: at most one neighbour in each screen direction, and how each link is
// crossed. Links are kept symmetric by SetNeighbour.
class ROOT_MovementGraphNode : public engine::Component {
public:
    using Direction = MovementDirection;
    using TransitionType = MovementTransitionType;
    // Corridor nodes keep their neighbours on their row or column; two Flexible nodes in a row are
    // walked in a straight line.
    enum class Type { Normal = 0, Corridor = 1, Flexible = 2, Special = 3 };
    ENGINE_ENUM_MEMBER(Type, {"Normal", Type::Normal}, {"Corridor", Type::Corridor}, {"Flexible", Type::Flexible},
                       {"Special", Type::Special})

    static constexpr int DirCount = 4;
    // The order in which directions are visited.
    static constexpr std::array<Direction, DirCount> Directions{Direction::N, Direction::E, Direction::S, Direction::W};

    Type type = Type::Normal;
    // Indexed by direction.
    std::array<engine::Ptr<ROOT_MovementGraphNode>, DirCount> neighbours;
    std::array<TransitionType, DirCount> transitionsToNeighbours{};

    // The neighbour in that direction, or null.
    ROOT_MovementGraphNode* operator[](Direction d) const { return Neighbour(d); }
    ROOT_MovementGraphNode* Neighbour(Direction d) const;
    // By direction number; null outside 0..3.
    ROOT_MovementGraphNode* Neighbour(int d) const;
    // Links v in d and this node in the opposite direction on v, unlinking the old neighbour's back link;
    // null clears only this side. Two Corridor nodes line v up on this node's row or column.
    void SetNeighbour(Direction d, ROOT_MovementGraphNode* v);

    TransitionType GetTransitionTypeTo(Direction d) const;
    void SetTransitionTypeTo(Direction d, TransitionType transition);

    static Direction Opposite(Direction d);
    // Removes, on both sides, links in d that point to the wrong side of this node, following the chain
    // of replaced neighbours; a Corridor node first lines its neighbour up.
    void ValidateNeighbour(Direction d);

    void fields(engine::Fields& f) override;
};

}  // namespace Root
