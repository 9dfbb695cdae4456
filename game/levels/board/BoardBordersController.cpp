/*
 * Turns two placeholder rectangles into the measurements a board is laid out with. On awake the
 * rectangles are taken over and their objects hidden; `Init` then stores the board's size and
 * measures both, and `SetCurrentBoard` chooses which result the board uses. Each placeholder keeps
 * its own measurements, but the screen corners are shared, so the one measured last sets them.
 */
#include "game/levels/board/BoardBordersController.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/modes/COMMON_Managers.h"

namespace Root {

ENGINE_REGISTER(Root, BoardBordersController, engine::Component)

namespace {

// The board modes' configured largest piece; the configuration's default without one.
float MaxSizeOfPiece() {
    // Either the manager or its configuration may be missing; both cases end at the default size.
    const Common::COMMON_ConfigManager* configManager = Common::COMMON_Managers::ConfigManager();
    const Common::COMMON_MainConfig* config = configManager ? configManager->MainConfig.get() : nullptr;
    return config ? config->MaxSizeOfPiece() : Common::COMMON_MainConfig::DefaultMaxSizeOfPiece;
}

// A null rectangle clears both references, and the measuring steps then skip this placeholder.
void TakePlaceholder(BoardPlaceholderData& data, engine::RectTransform* rect) {
    data.PlaceholderRect = rect;
    data.Sprite = rect ? rect->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
}

void Hide(const BoardPlaceholderData& data) {
    if (engine::RectTransform* rect = data.PlaceholderRect.get()) rect->gameObject().setActive(false);
}

}  // namespace

void BoardBordersController::fields(engine::Fields& f) { f("boardVertical", boardVertical)("boardHorizontal", boardHorizontal); }

// The rectangles must be taken before hiding, because `Hide` reaches the objects through the
// stored references.
void BoardBordersController::awake() {
    TakePlaceholder(boardVerticalData, boardVertical.get());
    TakePlaceholder(boardHorizontalData, boardHorizontal.get());
    HideBoardPlaceholders();
}

// The size is stored first because the piece size divides by it, so both counts must be above
// zero.
void BoardBordersController::Init(int boardWidth, int boardHeight) {
    _boardWidth = boardWidth;
    _boardHeight = boardHeight;
    InitBoard(&boardVerticalData);
    InitBoard(&boardHorizontalData);
}

// The order matters: the borders are offsets from the position, and the screen corners use the
// margin that comes from the piece size.
void BoardBordersController::InitBoard(BoardPlaceholderData* data) {
    CalculateWorldPosition(data);
    CalculateBoardBorders(data);
    CalculateSizeOfPiece(data);
    CalculateScreenBorders(data);
}

void BoardBordersController::CalculateWorldPosition(BoardPlaceholderData* data) {
    const engine::RectTransform* rect = data ? data->PlaceholderRect.get() : nullptr;
    if (!rect) return;
    data->Position = rect->position().xy();
}

void BoardBordersController::CalculateBoardBorders(BoardPlaceholderData* data) {
    const engine::RectTransform* rect = data ? data->PlaceholderRect.get() : nullptr;
    if (!rect) return;
    const engine::Vector2 size = rect->sizeDelta();
    // The position is taken as the rectangle's centre, so half the size goes to each side. With y
    // at 1 and a height of 10, the top border is 6 and the bottom border is -4.
    data->TopBorder = data->Position.y + 0.5f * size.y;
    data->BottomBorder = data->Position.y - 0.5f * size.y;
    data->RightBorder = data->Position.x + 0.5f * size.x;
    data->LeftBorder = data->Position.x - 0.5f * size.x;
}

void BoardBordersController::CalculateSizeOfPiece(BoardPlaceholderData* data) const {
    const engine::RectTransform* rect = data ? data->PlaceholderRect.get() : nullptr;
    if (!rect) return;
    const engine::Vector2 size = rect->sizeDelta();
    // The counts are converted to float to keep fractional sizes. A 9 by 12 placeholder for 6
    // columns and 8 rows is narrower than tall, so the fitting size is 9 / 6 = 1.5. Equal sides
    // take the height branch.
    const float fitting = size.x < size.y ? size.x / static_cast<float>(_boardWidth)
                                          : size.y / static_cast<float>(_boardHeight);
    const float maximum = MaxSizeOfPiece();
    // The configured maximum only ever shrinks a piece: with a fitting size of 1.5 and a maximum
    // of 1, the piece is 1 and the distance 0.5.
    data->SizeOfPiece = maximum <= fitting ? maximum : fitting;
    data->DistanceBetweenPieces = 0.5f * data->SizeOfPiece;
}

void BoardBordersController::CalculateScreenBorders(BoardPlaceholderData* data) {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->GameplayCamera() : nullptr;
    if (!data || !camera) return;
    const float d = data->DistanceBetweenPieces;
    // Screen y grows upwards here, so the top left corner is read at the full screen height and
    // the bottom right one at zero.
    const engine::Vector3 topLeft =
        camera->screenToWorldPoint({0, static_cast<float>(engine::Screen::height()), 0});
    const engine::Vector3 bottomRight =
        camera->screenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0});
    // Both corners move inwards by the margin: a top left of (-8, 4.5) with a margin of 0.5
    // becomes (-7.5, 4).
    _topLeftScreen = {topLeft.x + d, topLeft.y - d};
    _bottomRightScreen = {bottomRight.x - d, bottomRight.y + d};
}

void BoardBordersController::SetCurrentBoard(BoardType type) {
    switch (type) {
        // The pointer refers to this controller's own member, so a layout may be chosen before
        // `Init`, and later measurements show through it.
        case BoardType::VERTICAL: _currentBoardData = &boardVerticalData; return;
        case BoardType::HORIZONTAL: _currentBoardData = &boardHorizontalData; return;
    }
}

void BoardBordersController::HideBoardPlaceholders() {
    Hide(boardVerticalData);
    Hide(boardHorizontalData);
}

void BoardBordersController::ToggleBordersImage() {
    // Nothing is toggled until a layout has been chosen.
    engine::RectTransform* rect = _currentBoardData ? _currentBoardData->PlaceholderRect.get() : nullptr;
    if (!rect) return;
    rect->gameObject().setActive(!rect->gameObject().activeSelf());
}

}  // namespace Root
