#pragma once

namespace Root {
class BoardBordersController;
}

namespace Mechanics {

// A board mode's board as the framework places it on screen.
class IBoardManager {
public:
    virtual ~IBoardManager() = default;

    virtual void SetBoardOnCenter() = 0;
    // The placeholders and piece size of the board; none when the scene sets none.
    virtual Root::BoardBordersController* BoardBordersController() const = 0;
};

}  // namespace Mechanics
