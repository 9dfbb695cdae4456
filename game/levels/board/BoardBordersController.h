#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/levels/board/BoardPlaceholderData.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Which of a board mode's two layouts is in use.
enum class BoardType { HORIZONTAL = 0, VERTICAL = 1 };

// Measures a board mode's two placeholders (vertical layout with the HUD on the left, horizontal with the
// HUD at the bottom) once the board's size is known: borders, piece size and the usable screen corners.
class BoardBordersController : public engine::Component {
public:
    engine::Ptr<engine::RectTransform> boardVertical;
    engine::Ptr<engine::RectTransform> boardHorizontal;

    void fields(engine::Fields& f) override;

    // Stores the board's columns and rows, then measures the vertical and the horizontal placeholder.
    void Init(int boardWidth, int boardHeight);
    // Position, borders, piece size and screen corners of one placeholder, in this order.
    void InitBoard(BoardPlaceholderData* data);
    // The placeholder rectangle's world x and y.
    void CalculateWorldPosition(BoardPlaceholderData* data);
    void CalculateBoardBorders(BoardPlaceholderData* data);
    // The shorter side over the board's count along it, capped by the board modes' largest piece.
    void CalculateSizeOfPiece(BoardPlaceholderData* data) const;
    // The usable screen corners for the data's margin.
    void CalculateScreenBorders(BoardPlaceholderData* data);

    // VERTICAL or HORIZONTAL makes that placeholder current; any other value changes nothing.
    void SetCurrentBoard(BoardType type);
    void HideBoardPlaceholders();
    // Shows or hides the current placeholder's object (a debug key).
    void ToggleBordersImage();

    // The placeholder in use; none until a layout is chosen.
    BoardPlaceholderData* CurrentBoardData() const { return _currentBoardData; }
    void SetCurrentBoardData(BoardPlaceholderData* data) { _currentBoardData = data; }
    BoardPlaceholderData& VerticalData() { return boardVerticalData; }
    BoardPlaceholderData& HorizontalData() { return boardHorizontalData; }
    engine::Vector2 TopLeftScreen() const { return _topLeftScreen; }
    engine::Vector2 BottomRightScreen() const { return _bottomRightScreen; }
    int BoardWidth() const { return _boardWidth; }
    int BoardHeight() const { return _boardHeight; }

protected:
    // Each placeholder data takes its rectangle and border image; the placeholders hide.
    void awake() override;

private:
    BoardPlaceholderData boardVerticalData;
    BoardPlaceholderData boardHorizontalData;
    BoardPlaceholderData* _currentBoardData = nullptr;
    engine::Vector2 _topLeftScreen;
    engine::Vector2 _bottomRightScreen;
    int _boardWidth = 0;
    int _boardHeight = 0;
};

}  // namespace Root
