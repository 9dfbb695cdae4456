/*
 * Builds the grid of cells for a board mode and places its layers. `Init` checks the size, has the
 * borders controller measure the placeholders, stores the size and then fills the grid, with cell
 * positions taken from the current placeholder. That placeholder must therefore be chosen before
 * the board is built. Sizing and centring the layers are separate steps that read the same
 * placeholder.
 */
#include "game/levels/board/BoardManager.h"

#include <array>
#include <span>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/data/modes/BoardCONSTANTS.h"
#include "game/levels/board/BoardBordersController.h"

namespace Mechanics {

ENGINE_REGISTER(Mechanics, BoardManager, MechanicComponent)

void BoardManager::fields(engine::Fields& f) {
    f("boardSizeVertically", boardSizeVertically)("boardSizeHorizontally", boardSizeHorizontally)(
        "boardParent", boardParent)("outsideBoardParent", outsideBoardParent)("backgroundParent", backgroundParent)(
        "flyingObjectsParent", flyingObjectsParent)("_boardBordersController", _boardBordersController);
}

void BoardManager::start() {
    if (MechanicKey() != MechanicsEnum::NONE) Register();
}

bool BoardManager::Init(int width, int height) {
    using Root::BoardCONSTANTS;
    // Both sides are checked before either result is used, so a wrong width does not keep the
    // height from being checked.
    const bool widthAccepted = BoardCONSTANTS::AcceptBoardSide(width, BoardCONSTANTS::LEVEL_SETTINGS_BOARD_WIDTH);
    const bool heightAccepted = BoardCONSTANTS::AcceptBoardSide(height, BoardCONSTANTS::LEVEL_SETTINGS_BOARD_HEIGHT);
    if (!widthAccepted || !heightAccepted) return false;
    // Measuring comes before building, because `InitBoard` positions every cell by the measured
    // piece size. Without a borders controller the board is still built, with each cell at the
    // zero position.
    if (Root::BoardBordersController* borders = BoardBordersController()) borders->Init(width, height);
    boardSizeVertically = height;
    boardSizeHorizontally = width;
    InitBoard();
    InstantiateBoard();
    return true;
}

bool BoardManager::Init(const Root::ROOT_LevelSettings& settings) {
    int width = 0;
    int height = 0;
    // A size that cannot be read stops here with false, and the existing board stays as it was.
    return Root::BoardCONSTANTS::TryReadBoardSize(settings, width, height) && Init(width, height);
}

// Rebuilds with the stored size; unlike `Init`, it neither checks the size nor measures the
// placeholders again.
void BoardManager::LoadBoard() {
    InitBoard();
    InstantiateBoard();
}

void BoardManager::InitBoard() {
    // Both grids are replaced on each call, so the board starts over with new cells.
    _board = NodeGrid(boardSizeHorizontally, boardSizeVertically);
    _backgroundNodes = NodeGrid(boardSizeHorizontally, boardSizeVertically);
    for (int y = 0; y < boardSizeVertically; ++y) {
        for (int x = 0; x < boardSizeHorizontally; ++x) {
            // The virtual `CreateNode` lets a mode supply its own cell class while position and
            // order stay the same.
            std::unique_ptr<NodeData> node = CreateNode();
            node->Init({x, y}, GetPositionFromPoint(x, y));
            _board.Set({x, y}, std::move(node));
        }
    }
}

engine::Vector2 BoardManager::GetPositionFromPoint(int x, int y) const {
    const Root::BoardPlaceholderData* data = CurrentPlaceholder();
    // Without a current placeholder every cell gets the same zero position.
    if (!data) return {};
    const float s = data->SizeOfPiece;
    const float d = data->DistanceBetweenPieces;
    // With a piece size of 2 and a distance of 1, cell (3, 1) lies at x = 1 + 2 * 3 = 7 and y = -1
    // - 2 * 1 = -3.
    return {d + s * static_cast<float>(x), -d - s * static_cast<float>(y)};
}

bool BoardManager::IsOnBoard(engine::Vector2Int point) const {
    // The stored sizes are the bounds for both grids, so they have to match the dimensions the
    // grids were allocated with.
    return point.x >= 0 && point.y >= 0 && point.x < boardSizeHorizontally && point.y < boardSizeVertically;
}

NodeData* BoardManager::GetNodeAtPoint(engine::Vector2Int point) const {
    return IsOnBoard(point) ? _board.At(point) : nullptr;
}

NodeData* BoardManager::GetBackgroundNodeAtPoint(engine::Vector2Int point) const {
    return IsOnBoard(point) ? _backgroundNodes.At(point) : nullptr;
}

Root::BoardPlaceholderData* BoardManager::CurrentPlaceholder() const {
    const Root::BoardBordersController* borders = BoardBordersController();
    return borders ? borders->CurrentBoardData() : nullptr;
}

std::array<engine::RectTransform*, 4> BoardManager::Layers() const {
    return {boardParent.get(), backgroundParent.get(), outsideBoardParent.get(), flyingObjectsParent.get()};
}

// Changes the numbers only; the grids keep their old dimensions until `InitBoard` runs, so rebuild
// before looking up cells.
void BoardManager::SetBoardSize(int sizeH, int sizeV) {
    boardSizeHorizontally = sizeH;
    boardSizeVertically = sizeV;
}

void BoardManager::SetBoardSize() {
    const Root::BoardPlaceholderData* data = CurrentPlaceholder();
    if (!data) return;
    // Eight columns and six rows of pieces sized 1.5 give a layer of 12 by 9.
    const engine::Vector2 size{data->SizeOfPiece * static_cast<float>(boardSizeHorizontally),
                               data->SizeOfPiece * static_cast<float>(boardSizeVertically)};
    // The flying layer keeps its size.
    const std::array<engine::RectTransform*, 4> layers = Layers();
    // Taking the first three relies on `Layers` listing the flying layer last; changing that order
    // changes which layer is left out.
    for (engine::RectTransform* rect : std::span(layers).first(3)) {
        if (rect) rect->setSizeDelta(size);
    }
}

void BoardManager::SetBoardOnCenter() {
    Root::BoardPlaceholderData* data = CurrentPlaceholder();
    if (!data) return;
    // The controller cannot be null here, since the placeholder was obtained through it. Only the
    // position is refreshed; borders and piece size stay as `Init` measured them.
    BoardBordersController()->CalculateWorldPosition(data);
    for (engine::RectTransform* rect : Layers()) {
        if (rect) rect->setPosition({data->Position.x, data->Position.y, 0});
    }
}

void BoardManager::ToggleBoard(bool showBoard) {
    for (engine::RectTransform* rect : Layers()) {
        if (rect) rect->gameObject().setActive(showBoard);
    }
}

}  // namespace Mechanics
