#pragma once

#include "game/levels/board/BoardTutorialMoveItemOnBoard.h"

namespace Match3 {

// The tutorial step that has the player drag one piece onto a neighbouring cell: the piece at the target
// is spotlighted too, and a release anywhere else sends the dragged piece back and keeps the step open.
class M3_TutorialMoveItemOnBoard : public ::Mechanics::BoardTutorialMoveItemOnBoard {
public:
    static constexpr float TARGET_SPOTLIGHT_RADIUS = 200;

    using BoardTutorialMoveItemOnBoard::BoardTutorialMoveItemOnBoard;

    void OnItemTutorialPointerUp(Common::ClickableNode& node) override;

protected:
    // The piece in the target cell, by its object's name.
    void AddTargetToObjectsToSelect() override;
};

}  // namespace Match3
