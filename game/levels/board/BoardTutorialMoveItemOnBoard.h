#pragma once

#include "engine/base/math.h"
#include "game/levels/board/BoardTutorial.h"

namespace Mechanics {

// A board tutorial that has the player move a piece to a target cell; the tutorial's two actions are
// the target's column and row.
class BoardTutorialMoveItemOnBoard : public BoardTutorial {
public:
    using BoardTutorial::BoardTutorial;

    // Without exactly two actions the target stays (-1, -1) and an error is logged; an action that is not
    // a number counts as 0.
    void Init(Root::TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
              ObjectHandler clearAction) override;
    // Also takes the start cell from the clickable node of the first object to select.
    void Activate() override;
    // Nothing once seen or prepared; with its conditions met the target is added to the objects to select.
    void HandleAction() override;

    engine::Vector2Int StartIndex() const { return startIndex; }
    engine::Vector2Int TargetIndex() const { return targetIndex; }

protected:
    virtual void AddTargetToObjectsToSelect() {}

    engine::Vector2Int startIndex{-1, -1};
    engine::Vector2Int targetIndex{-1, -1};

private:
    void SetStartIndex();
};

}  // namespace Mechanics
