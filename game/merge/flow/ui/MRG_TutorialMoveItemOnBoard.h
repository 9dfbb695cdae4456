#pragma once

#include "game/levels/board/BoardTutorialMoveItemOnBoard.h"

namespace Merge {

// The tutorial that has the player move a piece onto one cell: the cell is spotlighted, and a release
// anywhere else puts the piece back where it started.
class MRG_TutorialMoveItemOnBoard : public ::Mechanics::BoardTutorialMoveItemOnBoard {
public:
    static constexpr float TARGET_SPOTLIGHT_RADIUS = 200;

    using BoardTutorialMoveItemOnBoard::BoardTutorialMoveItemOnBoard;

    void OnItemTutorialPointerUp(Common::ClickableNode& node) override;

protected:
    // The board's background cell at the target, by its object's name.
    void AddTargetToObjectsToSelect() override;
};

}  // namespace Merge
