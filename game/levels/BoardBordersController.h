#pragma once

#include "engine/core/component.h"

namespace Root {

class BoardPlaceholderData;

// Measures a board mode's two placeholders (vertical layout with the HUD on the left, horizontal with the
// HUD at the bottom) once the board's size is known: borders, piece size and the usable screen corners.
class BoardBordersController : public engine::Component {
public:
    // The placeholder in use; none until a layout is chosen.
    BoardPlaceholderData* CurrentBoardData() const { return _currentBoardData; }
    // The usable screen corners for the data's margin.
    void CalculateScreenBorders(BoardPlaceholderData* data);

private:
    BoardPlaceholderData* _currentBoardData = nullptr;
};

}  // namespace Root
